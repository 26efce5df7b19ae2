// Level 1 of the water and the laser island, every part open, an in-memory save, played at the
// level's own rate (water bursts, one laser per emitter interval): the cost of one game frame
// beside the bare physics-library step of the same bodies, heap allocations per frame once the
// pools are warm, and the game seconds a headless run plays per wall second. Beside it the same
// level with its emitters held and nothing in play: what the level screen costs by itself, a
// floor under the frame that the bodies in play do not pay for.
#include "game/balls/BallsPoolSpawner.h"
#include "game/levels/BallsW3Emitter.h"
#include "game/levels/LasersEmitter.h"
#include "game/levels/LasersPool.h"
#include "support/AllocationCounter.h"
#include "support/FrameMeter.h"
#include "support/OpenLevelScene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
using bench_support::OpenLevelScene;

double InPlay() {
  double n = 0;
  if (auto* pool = BallsPoolSpawner::instance) {
    for (engine::Transform* c : pool->transform().children()) n += c->gameObject().activeSelf() ? 1 : 0;
  }
  if (auto* lasers = LasersPool::instance) {
    for (engine::Transform* c : lasers->transform().children()) n += c->gameObject().activeSelf() ? 1 : 0;
  }
  return n;
}

void BM_SpecialLevelFrame(benchmark::State& state) {
  OpenLevelScene level({.island = static_cast<int>(state.range(0)), .starBalls = false});
  level.Frames(7200);  // two minutes: the pools have their size
  bench_support::FrameMeter meter(*level.world);
  for (auto _ : state) meter.Frame([&] { level.Frame(); });
  state.counters["in_play"] = InPlay();
  meter.Report(state, OpenLevelScene::kFrameMicros);
}
// 2: the water island, 3: the laser island.
BENCHMARK(BM_SpecialLevelFrame)->Arg(2)->Arg(3)->Iterations(1800)->Unit(benchmark::kMicrosecond);

template <class Emitter>
void Hold(engine::World& world) {
  std::vector<Emitter*> emitters;
  for (engine::Transform* root : world.activeScene().roots()) root->gameObject().GetComponentsInChildren(emitters);
  for (Emitter* e : emitters) e->gameObject().SetActive(false);
}

void BM_SpecialLevelEmptyFrame(benchmark::State& state) {
  OpenLevelScene level({.island = static_cast<int>(state.range(0)), .starBalls = false});
  level.Frames(600);
  Hold<BallsW3Emitter>(*level.world);
  Hold<LasersEmitter>(*level.world);
  level.Frames(3600);  // whatever was in flight has left (a caught laser is freed within a minute)
  bench_support::FrameMeter meter(*level.world);
  for (auto _ : state) meter.Frame([&] { level.Frame(); });
  state.counters["in_play"] = InPlay();
  meter.Report(state, OpenLevelScene::kFrameMicros);
}
BENCHMARK(BM_SpecialLevelEmptyFrame)->Arg(2)->Arg(3)->Iterations(1800)->Unit(benchmark::kMicrosecond);
}  // namespace
