#include "game/levels/ForgeEconomics.h"

#include <algorithm>

namespace ForgeEconomics {
namespace {
void Grow(BigInteger& value) {
  value *= 105;
  value /= 100;
}
}  // namespace

BigInteger CalculateRevenue(const BigInteger& startRevenue, int lvl, int prestigeFactor) {
  BigInteger r = startRevenue;
  for (int i = 1; i < lvl; ++i) Grow(r);
  r *= prestigeFactor;
  return r;
}

BigInteger StepPrice(const BigInteger& startPrice, int lvl) {
  BigInteger p = startPrice;
  for (int i = 2; i <= lvl; ++i) Grow(p);
  return p;
}

BigInteger CalculateSumPriceFromToLevel(const BigInteger& startPrice, int from, int to) {
  BigInteger sum;
  if (to <= from) return sum;
  BigInteger step = StepPrice(startPrice, from);
  for (int i = from; i < to; ++i) {
    sum += step;
    if (i >= 1) Grow(step);  // P(0) and P(1) are both the start price
  }
  return sum;
}

Purchase AffordableMax(const BigInteger& startPrice, int currLvl, const BigInteger& money) {
  Purchase result;
  BigInteger step = StepPrice(startPrice, currLvl);
  BigInteger sum = step;
  while (sum < money && result.levels < kMaxCountedLevels) {
    result.price = sum;
    ++result.levels;
    Grow(step);
    sum += step;
  }
  return result;
}

int GemsAtLevel(int lvl) {
  switch (lvl % 100) {
    case 10: return 1;
    case 25: return 2;
    case 50: return 3;
    case 75: return 3;
    case 0: return 5;
    default: return 0;
  }
}

int GemsBetween(int currLvl, int plusLvl) {
  int gems = 0;
  for (int lvl = currLvl + 1; lvl <= currLvl + plusLvl; ++lvl) gems += GemsAtLevel(lvl);
  return gems;
}

int NextMilestoneGems(int currLvl) {
  const int m = currLvl % 100;
  if (m < 10) return 1;
  if (m < 25) return 2;
  if (m < 75) return 3;
  return 5;
}

int NextBoostLevel(int currLvl) {
  const int m = currLvl % 100;
  const int b = m < 10 ? 10 : m < 25 ? 25 : m < 50 ? 50 : m < 75 ? 75 : 100;
  return currLvl + b - m;
}

float GetProgressFill(int currLvl) {
  const float a = static_cast<float>(currLvl % 100);
  float value;
  if (a <= 10) value = a / 10;
  else if (a <= 25) value = (a - 10) / 15;
  else if (a <= 50) value = (a - 25) / 25;
  else if (a <= 75) value = (a - 50) / 25;
  else value = (a - 75) / 25;
  return value >= 1.0f ? 0.0f : value;  // a milestone just reached starts the next bar empty
}

float GetNextLvlProgress(int currLvl, int next) {
  const int a = currLvl % 100;
  const float b = static_cast<float>(next % 100);
  const int span = next - currLvl;
  float value;
  if (a <= 9) value = span <= 10 ? b / 10 : 1;
  else if (a <= 24) value = span <= 25 ? (b - 10) / 15 : 1;
  else if (a <= 49) value = span <= 25 ? (b - 25) / 25 : 1;
  else if (a <= 74) value = span <= 25 ? (b - 50) / 25 : 1;
  else if (next / 100 > currLvl / 100) value = 1;
  else value = span <= 25 ? (b - 75) / 25 : 1;
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace ForgeEconomics
