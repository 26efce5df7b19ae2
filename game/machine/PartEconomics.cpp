#include "game/machine/PartEconomics.h"

#include <array>
#include <cmath>
#include <limits>

double PartEconomics::GetRevMul(int i) {
  const int b = i % 350;
  if (b <= 50) return i < 350 ? 2.5 : 1.0;
  if (b <= 100) return 0.7;
  if (b <= 150) return 1.5;
  if (b <= 200) return 0.5;
  if (b <= 250) return 1.75;
  if (b <= 300) return 0.4;
  return 1.2;
}

double PartEconomics::GetRevPow(int i) {
  double p = 0.9;
  for (int k = 0; k < i / 25; ++k) p *= 0.9;
  return p;
}

int PartEconomics::ComputeGrowthPercent(int i) {
  // nearbyint rounds in the current mode, which the game never changes from to-nearest-even.
  return static_cast<int>(std::nearbyint(std::pow(7.0 * GetRevMul(i), GetRevPow(i))));
}

int PartEconomics::GrowthPercent(int i) {
  if (i < 0 || i >= kTabulatedSteps) return i < 0 ? ComputeGrowthPercent(i) : 1;
  static const std::array<int, kTabulatedSteps> table = [] {
    std::array<int, kTabulatedSteps> t{};
    for (int k = 0; k < kTabulatedSteps; ++k) t[static_cast<std::size_t>(k)] = ComputeGrowthPercent(k);
    return t;
  }();
  return table[static_cast<std::size_t>(i)];
}

void PartEconomics::RevenueStep(BigInteger& revenue, int i) {
  revenue *= 10000 + 100 * GrowthPercent(i);
  revenue /= 10000;
}

void PartEconomics::PriceStep(BigInteger& price, int /*i*/) {
  price *= 105;
  price /= 100;
}

// The steps are walked exactly, each truncated as the single-step prices are, so the total is
// the one a purchase of that many levels is charged. No cap: the walk ends at the money, and
// every step is at least 5 % dearer, so k grows only with the logarithm of the money.
//
// A step is p + p / 20 (the same as p x 105 / 100 truncated), so k steps from p0 cost
// S_k = 20 (p_k - p0) + R_k, R_k the sum of the remainders p_j mod 20 of the steps taken: one
// small division and one addition a step, and no running total to build. One level more costs
// S_k + p_k, which reaches the money once 21 p_k + R_k >= money + 20 p0 = 21 a + b, that is
// once p_k >= a + 1 (while R_k < b) or p_k >= a - (R_k - b) / 21.
int PartEconomics::MaxAffordableLevels(const BigInteger& first, const BigInteger& money, BigInteger& total) {
  if (first <= 0 || first >= money) {
    total = first;
    return 1;
  }
  BigInteger threshold = first;
  threshold *= 20;
  threshold += money;
  const std::int64_t b = threshold.DivideBySmall(21);
  threshold += 1;
  std::int64_t remainders = 0, lowered = -1;
  BigInteger step = first, share;
  int count = 0;
  while (count < std::numeric_limits<int>::max()) {
    remainders += step.DividedBySmall(20, share);
    step += share;
    ++count;
    const std::int64_t nowLowered = remainders < b ? -1 : (remainders - b) / 21;
    if (nowLowered != lowered) {
      threshold -= nowLowered - lowered;
      lowered = nowLowered;
    }
    if (step >= threshold) break;
  }
  total = step;
  total -= first;
  total *= 20;
  total += remainders;
  return count;
}
