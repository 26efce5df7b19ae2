// The real level 1 scene, all six parts open, with N balls in play: the cost of one game frame
// (physics steps due at 60 frames per second, ball and wallet logic, no drawing) beside the
// bare physics-library step of the same bodies in the same run and a stock library world's step of
// them (support/StockBulletTwin.h), and heap allocations per frame
// once the pools are warm. Also the balance simulator's speed with about 200 balls in play.
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/balls/FrozenTimeMeter.h"
#include "game/navigation/GameScenes.h"
#include "support/AllocationCounter.h"
#include "support/FrameTimes.h"
#include "support/LevelBenchScene.h"
#include "support/StockBulletTwin.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>

using allocation_counter::allocations;
using allocation_counter::counting;

namespace {
using bench_support::kFrameMicros;

// Balls beyond what the bands hold fall in from above, so every count is really in play.
struct FullLevel : bench_support::LevelBenchScene {
  explicit FullLevel(int balls) : LevelBenchScene(balls, Placement::FallingIn) {}
};

double BallsInPlay() { return bench_support::LevelBenchScene::BallsInPlay(); }

// Each case is played kReplays times from the same seed: the frames' own tail beside the raw
// one (see support/FrameTimes.h).
constexpr int kReplays = 3;
constexpr uint64_t kSeed = 20261226;

// What a frame did, to tell whether replays played the same frames: its physics steps so far
// and the touching pairs after it.
uint64_t Fingerprint(const engine::phys::BulletWorld& bullet) {
  auto& dispatcher = *const_cast<engine::phys::BulletWorld&>(bullet).dynamics().getDispatcher();
  return static_cast<uint64_t>(bullet.stepCount()) << 32 | static_cast<uint64_t>(dispatcher.getNumManifolds());
}

// One frame timed into `times`, with its physics library step and its fingerprint.
void TimedFrame(bench_support::LevelBenchScene& level, bench_support::FrameTimes& times) {
  const auto& bullet = level.world->GetModule<engine::PhysicsWorld>().internals();
  const int64_t bare = bullet.bareStepNanos();
  times.Time([&] { level.Frame(); });
  times.Note(static_cast<double>(bullet.bareStepNanos() - bare) * 1e-9, Fingerprint(bullet));
}

// The replays after the first: a fresh level each time, warmed as the first was.
void Replays(bench_support::FrameTimes& times, int balls, int warmFrames, int frames) {
  for (int r = 1; r < kReplays; ++r) {
    times.NextReplay();
    engine::Random::Seed(kSeed);
    FullLevel level(balls);
    for (int i = 0; i < warmFrames; ++i) level.Frame();
    for (int i = 0; i < frames; ++i) TimedFrame(level, times);
  }
}

void BM_LevelFrame(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  constexpr int kWarmFrames = 30;  // the pools and contact caches warm
  bench_support::FrameTimes times(static_cast<std::size_t>(state.max_iterations), kReplays);
  {
    engine::Random::Seed(kSeed);
    FullLevel level(balls);
    for (int i = 0; i < kWarmFrames; ++i) level.Frame();
    long frames = 0;
    double frameSeconds = 0;
    auto& bullet = level.world->GetModule<engine::PhysicsWorld>().internals();
    const int64_t bareBefore = bullet.bareStepNanos();
    const int64_t stepBefore = bullet.stepNanos();
    // The first play only: the replays' frames stay free of its work between them.
    bench_support::StockBulletTwin stock(bullet);
    allocations = 0;
    for (auto _ : state) {
      const auto a = std::chrono::steady_clock::now();
      counting = true;
      TimedFrame(level, times);
      counting = false;
      frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
      ++frames;
      stock.AfterFrame();
    }
    // The library's own step inside those frames: the same bodies at the same moments.
    const double bareSeconds = static_cast<double>(bullet.bareStepNanos() - bareBefore) * 1e-9;
    state.counters["balls"] = BallsInPlay();
    state.counters["frame_us"] = frameSeconds / static_cast<double>(frames) * 1e6;
    state.counters["step_us"] = static_cast<double>(bullet.stepNanos() - stepBefore) * 1e-3 / static_cast<double>(frames);
    state.counters["bare_us"] = bareSeconds / static_cast<double>(frames) * 1e6;
    state.counters["ratio"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(frames);
    stock.Report(state, frames, frameSeconds);
  }
  Replays(times, balls, kWarmFrames, static_cast<int>(state.max_iterations));
  times.Report(state);
}
BENCHMARK(BM_LevelFrame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(240)->Unit(benchmark::kMicrosecond);

// Steady play as a player sees it: the level's own release rate, pools warm, payments, text
// refreshes, progress checks and the notification refresh (every 30 s) running. Counts heap
// allocations per frame over two minutes.
void BM_SteadyPlay(benchmark::State& state) {
  constexpr int kWarmFrames = 7200;  // two minutes: every pool has reached its size
  bench_support::FrameTimes times(static_cast<std::size_t>(state.max_iterations), kReplays);
  {
    engine::Random::Seed(kSeed);
    FullLevel level(0);
    for (int i = 0; i < kWarmFrames; ++i) level.Frame();
    allocations = 0;
    long frames = 0;
    FrozenTimeMeter frozen;
    for (auto _ : state) {
      counting = true;
      TimedFrame(level, times);
      counting = false;
      frozen.Frame(static_cast<double>(kFrameMicros) / 1e6);
      ++frames;
    }
    state.counters["allocs"] = static_cast<double>(allocations.load());
    state.counters["balls"] = BallsInPlay();
    state.counters["frozen_share"] = frozen.frozenShare();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(frames);
  }
  Replays(times, 0, kWarmFrames, static_cast<int>(state.max_iterations));
  times.Report(state);
}
BENCHMARK(BM_SteadyPlay)->Iterations(7200)->Unit(benchmark::kMicrosecond);

// Game seconds per wall second for a headless run of level 1 at normal speed, ~200 balls in play.
void BM_SimulatorSpeed(benchmark::State& state) {
  FullLevel level(200);
  BallsSpeedSpawnController::instance->stoped = true;  // hold the game at normal speed
  engine::Time::SetTimeScale(1);
  BallsSpawner::instance->respawnDelay = 0.08f;  // keeps about 200 balls flowing through
  for (int i = 0; i < 600; ++i) level.Frame();
  auto& bullet = level.world->GetModule<engine::PhysicsWorld>().internals();
  const int64_t bareBefore = bullet.bareStepNanos();
  const auto start = std::chrono::steady_clock::now();
  long frames = 0;
  FrozenTimeMeter frozen;
  for (auto _ : state) {
    level.Frame();
    frozen.Frame(static_cast<double>(kFrameMicros) / 1e6);
    ++frames;
  }
  state.counters["frozen_share"] = frozen.frozenShare();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double bare = static_cast<double>(bullet.bareStepNanos() - bareBefore) * 1e-9;
  const double gameSeconds = static_cast<double>(frames) * kFrameMicros / 1e6;
  state.counters["balls"] = BallsInPlay();
  state.counters["game_s_per_wall_s"] = gameSeconds / wall;
  // What the physics library's own step leaves possible if everything else cost nothing.
  state.counters["bare_step_share"] = bare / wall;
  state.counters["bare_step_bound"] = bare > 0 ? gameSeconds / bare : 0;
}
BENCHMARK(BM_SimulatorSpeed)->Iterations(1800)->Unit(benchmark::kMillisecond);
}  // namespace
