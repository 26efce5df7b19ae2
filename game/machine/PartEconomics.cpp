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
// A step is f(p) = p + p / 20 = floor(21 p / 20). Split p = 20^s A + B with B < 20^s: while the
// A part keeps a factor 20 it is scaled exactly, so for every j <= s
//   f^j(p) = 21^j 20^(s-j) A + f^j(B),
// and the next s prices and their sum follow from one division by 20^s, two small
// multiplications and a walk of B in 64 bits. Whole batches are taken while their total stays
// below the money, then single steps finish the count.
namespace {
constexpr int kBatch = 7;  // 20^7 < 2^32, the small divisor's range on every target
struct Batch {
  std::uint32_t twentyPow = 1;  // 20^s
  std::uint64_t scale = 1;      // 21^s, the A part's factor after s steps
  std::uint64_t sumScale = 0;   // sum over j < s of 21^j 20^(s-j), the A part's share of the sum
};
constexpr Batch MakeBatch() {
  Batch b;
  for (int j = 0; j < kBatch; ++j) b.twentyPow *= 20;
  std::uint64_t twenty = b.twentyPow;
  for (int j = 0; j < kBatch; ++j) {
    b.sumScale += b.scale * twenty;
    b.scale *= 21;
    twenty /= 20;
  }
  return b;
}
constexpr Batch kSteps = MakeBatch();

void Step(BigInteger& price, BigInteger& share) {
  price.DividedBySmall(20, share);
  price += share;
}
}  // namespace

int PartEconomics::MaxAffordableLevels(const BigInteger& first, const BigInteger& money, BigInteger& total) {
  if (first <= 0 || first >= money) {
    total = first;
    return 1;
  }
  // Invariant: `total` is the cost of `count` steps and is below the money; `step` is the next.
  BigInteger step = first, high, batchTotal, share;
  total = 0;
  int count = 0;
  while (count < std::numeric_limits<int>::max() - kBatch) {
    const auto low = static_cast<std::uint64_t>(step.DividedBySmall(kSteps.twentyPow, high));
    std::uint64_t walked = low, lowSum = 0;
    for (int j = 0; j < kBatch; ++j) {
      lowSum += walked;
      walked += walked / 20;
    }
    batchTotal = high;
    batchTotal *= static_cast<std::int64_t>(kSteps.sumScale);
    batchTotal += BigInteger(lowSum);
    batchTotal += total;
    if (batchTotal >= money) break;
    total = batchTotal;
    step = high;
    step *= static_cast<std::int64_t>(kSteps.scale);
    step += BigInteger(walked);
    count += kBatch;
  }
  while (count < std::numeric_limits<int>::max()) {
    total += step;
    if (total >= money) {
      total -= step;
      break;
    }
    Step(step, share);
    ++count;
  }
  return count;
}
