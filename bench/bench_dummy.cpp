// The dummy island's first level, every part open, at a steady release: the cost of a game
// frame beside the bare physics-library step of the same bodies, heap allocations per frame once
// the pools are warm, and game seconds per wall second. Also the forge's largest-purchase
// preview at level 2000.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/levels/DummyBall.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/levels/ForgeEconomics.h"
#include "game/navigation/GameScenes.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using allocation_counter::allocations;
using allocation_counter::counting;

namespace {
constexpr int64_t kFrameMicros = 16'667;

struct DummyLevel {
  explicit DummyLevel(float respawnDelay) {
    engine::SetStore(store.get());
    store->SetInt("level_button_1_4level1parts", 6);
    for (int n = 1; n <= 6; ++n) store->SetInt("level_button_1_4upgradeBut" + std::to_string(n) + "open", 1);
    store->SetInt("firstGold", 1);
    world = std::make_unique<engine::World>();
    GameScenes::Register(*world, {.island = 4, .level = 1});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    for (int i = 0; i < 120 && !(DummyBallsSpawner::instance && DummyBallsSpawner::instance->started()); ++i) Frame();
    BallsSpeedSpawnController::instance->stoped = true;  // normal speed, no taps
    engine::Time::SetTimeScale(1);
    DummyBallsSpawner::instance->respawnDelay = respawnDelay;
  }
  ~DummyLevel() {
    world.reset();
    engine::SetStore(nullptr);
  }
  void Frame() { world->Frame(kFrameMicros); }
  static double BallsInPlay() {
    std::vector<DummyBall*> balls;
    DummyBallsSpawner::instance->parent->gameObject().GetComponentsInChildren(balls);
    return static_cast<double>(balls.size());
  }
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  std::unique_ptr<engine::World> world;
};

void BM_DummyLevelFrame(benchmark::State& state) {
  DummyLevel level(static_cast<float>(state.range(0)) / 1000.0f);
  for (int i = 0; i < 3600; ++i) level.Frame();  // a minute: pools at size, dummies busy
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
  const double bare = static_cast<double>(bullet.bareStepNanos() - bareBefore) * 1e-9;
  state.counters["balls"] = DummyLevel::BallsInPlay();
  state.counters["frame_us"] = frameSeconds / static_cast<double>(frames) * 1e6;
  state.counters["bare_us"] = bare / static_cast<double>(frames) * 1e6;
  state.counters["ratio"] = bare > 0 ? frameSeconds / bare : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(frames);
  state.counters["game_s_per_wall_s"] = static_cast<double>(frames) * kFrameMicros / 1e6 / frameSeconds;
}
// The level's own release interval (2.5 s), and a crowded machine (one ball every 0.25 s).
BENCHMARK(BM_DummyLevelFrame)->Arg(2500)->Arg(250)->Iterations(1800)->Unit(benchmark::kMicrosecond);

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
