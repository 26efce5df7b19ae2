#include "game/levels/ForgeEconomics.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ForgeEconomics {
namespace {
void Grow(BigInteger& value) {
  value *= 105;
  value /= 100;
}

// Past this many steps a sequence is worked out afresh each time rather than kept: no forge
// gets near it, and a corrupt level must not fill the memory.
constexpr int kMaxKeptSteps = 10'000;

// One start value grown step by step, kept with the running sums: a preview asks for the same
// levels again and again (every change of money while the menu is open, and the simulated
// player's glances), and each level worked out from the start costs a multiplication and a
// division per level below it.
class GrowthSequence {
 public:
  bool Holds(const BigInteger& start) const { return !grown_.empty() && grown_.front() == start; }
  void Reset(const BigInteger& start) {
    grown_.assign(1, start);
    sums_.assign(1, BigInteger());
  }
  // The start grown `times` times.
  const BigInteger& Grown(int times) {
    Extend(times);
    return grown_[static_cast<std::size_t>(times)];
  }
  // Grown(0) + ... + Grown(count - 1).
  const BigInteger& SumOfFirst(int count) {
    Extend(count);
    return sums_[static_cast<std::size_t>(count)];
  }

 private:
  void Extend(int times) {
    while (static_cast<int>(grown_.size()) <= times) {
      sums_.push_back(sums_.back() + grown_.back());
      BigInteger next = grown_.back();
      Grow(next);
      grown_.push_back(std::move(next));
    }
  }
  std::vector<BigInteger> grown_;  // [k]: the start grown k times
  std::vector<BigInteger> sums_;   // [k]: the sum of grown_[0 .. k - 1]
};

// A forge has two start values (its price and its income); a few more cover a switch of level.
GrowthSequence& SequenceOf(const BigInteger& start) {
  constexpr std::size_t kKept = 4;
  thread_local std::array<GrowthSequence, kKept> kept;
  thread_local std::size_t next = 0;
  for (GrowthSequence& sequence : kept) {
    if (sequence.Holds(start)) return sequence;
  }
  GrowthSequence& taken = kept[next];
  next = (next + 1) % kKept;
  taken.Reset(start);
  return taken;
}

BigInteger GrownAfresh(const BigInteger& start, int times) {
  BigInteger value = start;
  for (int i = 0; i < times; ++i) Grow(value);
  return value;
}

BigInteger Grown(const BigInteger& start, int times) {
  if (times <= 0) return start;
  if (times > kMaxKeptSteps) return GrownAfresh(start, times);
  return SequenceOf(start).Grown(times);
}
}  // namespace

BigInteger CalculateRevenue(const BigInteger& startRevenue, int lvl, int prestigeFactor) {
  BigInteger r = Grown(startRevenue, lvl - 1);
  r *= prestigeFactor;
  return r;
}

BigInteger StepPrice(const BigInteger& startPrice, int lvl) { return Grown(startPrice, lvl - 1); }

BigInteger CalculateSumPriceFromToLevel(const BigInteger& startPrice, int from, int to) {
  BigInteger sum;
  if (to <= from) return sum;
  // P(i) is the start grown i - 1 times; P(0) (and below) the start, as P(1).
  const int nonPositive = std::min(to, 1) - from;
  if (nonPositive > 0) {
    sum = startPrice;
    sum *= nonPositive;
    from += nonPositive;
    if (from >= to) return sum;
  }
  if (to - 1 > kMaxKeptSteps) {
    BigInteger step = StepPrice(startPrice, from);
    for (int i = from; i < to; ++i) {
      sum += step;
      Grow(step);
    }
    return sum;
  }
  GrowthSequence& sequence = SequenceOf(startPrice);
  sum += sequence.SumOfFirst(to - 1);
  sum -= sequence.SumOfFirst(from - 1);
  return sum;
}

Purchase AffordableMax(const BigInteger& startPrice, int currLvl, const BigInteger& money) {
  Purchase result;
  const int first = std::max(currLvl - 1, 0);  // the steps grow from here, one a level
  const bool kept = first + kMaxCountedLevels <= kMaxKeptSteps;
  GrowthSequence* sequence = kept ? &SequenceOf(startPrice) : nullptr;
  BigInteger step = kept ? BigInteger() : StepPrice(startPrice, currLvl);
  BigInteger sum = kept ? sequence->Grown(first) : step;
  while (sum < money && result.levels < kMaxCountedLevels) {
    result.price = sum;
    ++result.levels;
    if (kept) {
      sum += sequence->Grown(first + result.levels);
    } else {
      Grow(step);
      sum += step;
    }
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
