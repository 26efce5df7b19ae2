// A part's revenue and prices at high levels: CalculateRevenue(5000) read cold (a walk of 4999
// big-integer steps from level 1), the same walk with the growth percentage recomputed from its
// doubles at every step (what the table in PartEconomics saves), and the upgrade menu's previews
// (+1, +10, +50 levels and their prices) of a part at level 5000, which continue from the part's
// own level instead of walking from level 1.
#include "game/economy/CrossSceneData.h"
#include "game/machine/PartEconomics.h"
#include "game/machine/UpgradeButton.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kLevel = 5000;

UpgradeButton TenCoinPart() {
  UpgradeButton part;
  part.startRevenue = BigInt(BigInteger(1000));
  part.startPrice = BigInt(BigInteger(15000));
  return part;
}

void BM_CalculateRevenue5000_Cold(benchmark::State& state) {
  for (auto _ : state) {
    UpgradeButton part = TenCoinPart();
    benchmark::DoNotOptimize(part.CalculateRevenue(kLevel));
  }
}
BENCHMARK(BM_CalculateRevenue5000_Cold)->Unit(benchmark::kMicrosecond);

void BM_CalculateRevenue5000_PercentFromDoubles(benchmark::State& state) {
  for (auto _ : state) {
    BigInteger r(1000);
    for (int i = 1; i < kLevel; ++i) {
      r *= 10000 + 100 * PartEconomics::ComputeGrowthPercent(i);
      r /= 10000;
    }
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CalculateRevenue5000_PercentFromDoubles)->Unit(benchmark::kMicrosecond);

// Another level's part, as the island's revenue table reads it: always a walk from level 1.
void BM_CalculateRevenueOfLevel_5000(benchmark::State& state) {
  CrossSceneData::Current().worldEconomyData = {{{"0"}, {"10"}}};
  UpgradeButton part;
  for (auto _ : state) benchmark::DoNotOptimize(part.CalculateRevenue(kLevel, 0));
}
BENCHMARK(BM_CalculateRevenueOfLevel_5000)->Unit(benchmark::kMicrosecond);

void BM_UpgradePreviews_At5000(benchmark::State& state) {
  UpgradeButton part = TenCoinPart();
  part.currLVL = kLevel;
  part.SetPriceAndRevenue();
  for (auto _ : state) {
    for (int ahead : {1, 10, 50}) {
      benchmark::DoNotOptimize(part.CalculateRevenue(kLevel + ahead));
      benchmark::DoNotOptimize(part.CalculateSumPriceFromToLevel(kLevel, kLevel + ahead));
    }
  }
}
BENCHMARK(BM_UpgradePreviews_At5000)->Unit(benchmark::kMicrosecond);

// The same previews with nothing kept between reads: each one walks from level 1.
void BM_UpgradePreviews_At5000_Uncached(benchmark::State& state) {
  for (auto _ : state) {
    for (int ahead : {1, 10, 50}) {
      UpgradeButton part = TenCoinPart();
      benchmark::DoNotOptimize(part.CalculateRevenue(kLevel + ahead));
      benchmark::DoNotOptimize(part.CalculateSumPriceFromToLevel(kLevel, kLevel + ahead));
    }
  }
}
BENCHMARK(BM_UpgradePreviews_At5000_Uncached)->Unit(benchmark::kMicrosecond);

// One level bought at a time from 5000, as a held upgrade does: price and revenue of the new
// level. Every 100 levels the part goes back to 5000 (untimed), so the amounts keep their size.
void BM_LevelUp_From5000(benchmark::State& state) {
  UpgradeButton part = TenCoinPart();
  part.currLVL = kLevel;
  part.SetPriceAndRevenue();
  for (auto _ : state) {
    if (part.currLVL == kLevel + 100) {
      state.PauseTiming();
      part.currLVL = kLevel;
      part.SetPriceAndRevenue();
      state.ResumeTiming();
    }
    ++part.currLVL;
    part.SetPriceAndRevenue();
    benchmark::DoNotOptimize(part.currRevenue);
  }
}
BENCHMARK(BM_LevelUp_From5000)->Unit(benchmark::kMicrosecond);
}  // namespace
