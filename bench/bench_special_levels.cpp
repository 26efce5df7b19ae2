// Level 1 of the water and the laser island, every part open, an in-memory save, played at the
// level's own rate (water bursts, one laser per emitter interval): the cost of one game frame
// beside the bare physics-library step of the same bodies, heap allocations per frame once the
// pools are warm, and the game seconds a headless run plays per wall second.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/BallsPoolSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/DreamControler.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/levels/LasersPool.h"
#include "game/navigation/GameScenes.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

using allocation_counter::allocations;
using allocation_counter::counting;

namespace {
constexpr int64_t kFrameMicros = 16'667;

struct SpecialLevel {
  explicit SpecialLevel(int island) {
    engine::SetStore(store.get());
    const std::string key = "level_button_1_" + std::to_string(island);
    store->SetInt(key + "level1parts", 6);
    for (int n = 1; n <= 6; ++n) store->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
    store->SetInt("firstGold", 1);
    world = std::make_unique<engine::World>();
    GameScenes::Register(*world, {.island = island, .level = 1});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    for (int i = 0; i < 120; ++i) Frame();
    if (DreamControler::instance) DreamControler::instance->seconds = 1e9f;  // nobody touches the screen here
    // No star balls: their reward popup would freeze the game while nobody claims it.
    if (GoldBallsController::instance) GoldBallsController::instance->currCD() = 1e9f;
    if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->stoped = true;
    engine::Time::SetTimeScale(1);
  }
  ~SpecialLevel() {
    world.reset();
    engine::SetStore(nullptr);
  }
  void Frame() { world->Frame(kFrameMicros); }
  static double InPlay() {
    double n = 0;
    if (auto* pool = BallsPoolSpawner::instance) {
      for (engine::Transform* c : pool->transform().children()) n += c->gameObject().activeSelf() ? 1 : 0;
    }
    if (auto* lasers = LasersPool::instance) {
      for (engine::Transform* c : lasers->transform().children()) n += c->gameObject().activeSelf() ? 1 : 0;
    }
    return n;
  }

  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  std::unique_ptr<engine::World> world;
};

void BM_SpecialLevelFrame(benchmark::State& state) {
  SpecialLevel level(static_cast<int>(state.range(0)));
  for (int i = 0; i < 7200; ++i) level.Frame();  // two minutes: the pools have their size
  engine::Time::SetTimeScale(1);
  auto& bullet = level.world->GetModule<engine::PhysicsWorld>().internals();
  const int64_t bareBefore = bullet.bareStepNanos();
  allocations = 0;
  long frames = 0;
  double frameSeconds = 0;
  for (auto _ : state) {
    counting = true;
    const auto a = std::chrono::steady_clock::now();
    level.Frame();
    const auto b = std::chrono::steady_clock::now();
    counting = false;
    frameSeconds += std::chrono::duration<double>(b - a).count();
    ++frames;
  }
  const double bareSeconds = static_cast<double>(bullet.bareStepNanos() - bareBefore) * 1e-9;
  state.counters["in_play"] = SpecialLevel::InPlay();
  state.counters["frame_us"] = frameSeconds / static_cast<double>(frames) * 1e6;
  state.counters["bare_us"] = bareSeconds / static_cast<double>(frames) * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(frames);
  state.counters["game_s_per_wall_s"] = static_cast<double>(frames) * kFrameMicros / 1e6 / frameSeconds;
}
// 2: the water island, 3: the laser island.
BENCHMARK(BM_SpecialLevelFrame)->Arg(2)->Arg(3)->Iterations(1800)->Unit(benchmark::kMicrosecond);
}  // namespace
