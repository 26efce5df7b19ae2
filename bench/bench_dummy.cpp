// The dummy island's first level, every part open, at a steady release: the cost of a game
// frame beside the bare physics-library step of the same bodies, heap allocations per frame once
// the pools are warm, and game seconds per wall second. Also the forge's largest-purchase
// preview at level 2000.
#include "game/levels/DummyBallsSpawner.h"
#include "game/levels/ForgeEconomics.h"
#include "support/AllocationCounter.h"
#include "support/FrameMeter.h"
#include "support/OpenLevelScene.h"

#include <benchmark/benchmark.h>

namespace {
using bench_support::OpenLevelScene;

// Plain and gold, loose or in a dummy's hand.
double BallsInPlay() { return DummyBallsSpawner::instance->ballsInPlay; }

void BM_DummyLevelFrame(benchmark::State& state) {
  OpenLevelScene level({.island = 4},
                       [] { return DummyBallsSpawner::instance && DummyBallsSpawner::instance->started(); });
  DummyBallsSpawner::instance->respawnDelay = static_cast<float>(state.range(0)) / 1000.0f;
  level.Frames(3 * 3600);  // three minutes: every pooled ball, gold ones too, has been in play
  bench_support::FrameMeter meter(*level.world);
  for (auto _ : state) meter.Frame([&] { level.Frame(); });
  state.counters["balls"] = BallsInPlay();
  meter.Report(state, OpenLevelScene::kFrameMicros);
}
// The level's own release interval (2.5 s), a busier one (1 s) and a crowded machine (one ball
// every 0.25 s: more than it passes on, so balls pile up and its pools keep growing).
BENCHMARK(BM_DummyLevelFrame)->Arg(2500)->Arg(1000)->Arg(250)->Iterations(7200)->Unit(benchmark::kMicrosecond);

// The forge menu's "as many as affordable" preview at the cap: 2000 levels counted, and the
// income figure before and after.
void BM_ForgeMaxPreview(benchmark::State& state) {
  const BigInteger startPrice(50000), startRevenue(500);
  const BigInteger money = BigInteger::Pow(BigInteger(10), 400);
  const int level = 2000;
  for (auto _ : state) {
    const auto purchase = ForgeEconomics::AffordableMax(startPrice, level, money);
    const BigInteger now = ForgeEconomics::CalculateRevenue(startRevenue, level, 48);
    const BigInteger plus = ForgeEconomics::CalculateRevenue(startRevenue, level + purchase.levels, 48) - now;
    benchmark::DoNotOptimize(plus);
    benchmark::DoNotOptimize(ForgeEconomics::GemsBetween(level, purchase.levels));
    benchmark::DoNotOptimize(ForgeEconomics::GetNextLvlProgress(level, level + purchase.levels));
  }
}
BENCHMARK(BM_ForgeMaxPreview)->Unit(benchmark::kMicrosecond);
}  // namespace
