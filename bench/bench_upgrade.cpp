// The upgrade popup's "as many levels as you can pay" preview: the exact price walk from a part's
// level to the money, side by side for a few sizes of the purchase. The first price is the one at
// level 20 000; the money buys the case's number of levels and a little more.
#include "game/machine/PartEconomics.h"

#include <benchmark/benchmark.h>

namespace {
BigInteger PriceAtLevel(int level) {
  BigInteger price(150000);  // 1 500 coins, in hundredths
  for (int i = 1; i < level; ++i) PartEconomics::PriceStep(price, i);
  return price;
}

// Money that pays for exactly `levels` steps from `first`, plus one coin.
BigInteger MoneyFor(const BigInteger& first, int levels) {
  BigInteger total, step = first;
  for (int i = 0; i < levels; ++i) {
    total += step;
    PartEconomics::PriceStep(step, i);
  }
  return total + BigInteger(100);
}

void BM_MaxAffordableAtLevel20000(benchmark::State& state) {
  const BigInteger first = PriceAtLevel(20000);
  const BigInteger money = MoneyFor(first, static_cast<int>(state.range(0)));
  BigInteger total;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PartEconomics::MaxAffordableLevels(first, money, total));
  }
  state.counters["levels"] = PartEconomics::MaxAffordableLevels(first, money, total);
}
BENCHMARK(BM_MaxAffordableAtLevel20000)->Arg(50)->Arg(1000)->Arg(14000)->Unit(benchmark::kMicrosecond);
}  // namespace
