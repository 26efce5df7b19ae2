#include "game/machine/PartEconomics.h"

#include <array>
#include <cmath>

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
