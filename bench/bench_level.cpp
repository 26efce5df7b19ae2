// The real level 1 scene, all six parts open, with N balls in play: the cost of one game frame
// (physics steps due at 60 frames per second, ball and wallet logic, no drawing) beside the
// bare physics-library step of the same bodies in the same run, and heap allocations per frame
// once the pools are warm. Also the balance simulator's speed with about 200 balls in play.
#include "engine/core/HeadlessRunner.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/navigation/GameScenes.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>

// ---------------------------------------------------------------- allocation counting
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
void Count() {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
  Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
  Count();
  return __libc_memalign(align, size);
}
}

namespace {
constexpr int64_t kFrameMicros = 16'667;

struct FullLevel {
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  std::unique_ptr<engine::World> world;

  explicit FullLevel(int balls) {
    engine::SetStore(store.get());
    store->SetInt("level_button_1_1level1parts", 6);
    for (int n = 2; n <= 6; ++n) store->SetInt("level_button_1_1upgradeBut" + std::to_string(n) + "open", 1);
    world = std::make_unique<engine::World>();
    GameScenes::Register(*world, {});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    for (int i = 0; i < 120 && !(BallsSpawner::instance && BallsSpawner::instance->started()); ++i) Frame();
    AddBalls(balls);
  }
  ~FullLevel() {
    world.reset();
    engine::SetStore(nullptr);
  }

  void Frame() { world->Frame(kFrameMicros); }

  // Balls in the machine's bands and, beyond what fits there, in a column falling into it.
  void AddBalls(int count) {
    BallsSpawner& spawner = *BallsSpawner::instance;
    for (int i = 0; i < count; ++i) {
      const int column = i % 9, row = i / 9;
      engine::GameObject& ball = engine::Instantiate(*spawner.ball, spawner.parent);
      ball.transform().SetPosition({-1.6f + 0.4f * static_cast<float>(column), 1.0f + 0.42f * static_cast<float>(row), 0});
      ball.SetActive(true);
    }
  }

};

// Normal and gold balls alike (gold ones are not in the spawner's list of normal balls).
double BallsInPlay() {
  std::vector<Ball*> balls;
  BallsSpawner::instance->parent->gameObject().GetComponentsInChildren(balls);
  return static_cast<double>(balls.size());
}

void BM_LevelFrame(benchmark::State& state) {
  FullLevel level(static_cast<int>(state.range(0)));
  for (int i = 0; i < 30; ++i) level.Frame();  // warm the pools and contact caches
  long frames = 0;
  double frameSeconds = 0;
  auto& bullet = level.world->GetModule<engine::PhysicsWorld>().internals();
  const int64_t bareBefore = bullet.bareStepNanos();
  allocations = 0;
  for (auto _ : state) {
    counting = true;
    const auto a = std::chrono::steady_clock::now();
    level.Frame();
    const auto b = std::chrono::steady_clock::now();
    counting = false;
    frameSeconds += std::chrono::duration<double>(b - a).count();
    ++frames;
  }
  // The library's own step inside those frames: the same bodies at the same moments.
  const double bareSeconds = static_cast<double>(bullet.bareStepNanos() - bareBefore) * 1e-9;
  state.counters["balls"] = BallsInPlay();
  state.counters["frame_us"] = frameSeconds / static_cast<double>(frames) * 1e6;
  state.counters["bare_us"] = bareSeconds / static_cast<double>(frames) * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(frames);
}
BENCHMARK(BM_LevelFrame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(240)->Unit(benchmark::kMicrosecond);

// Steady play as a player sees it: the level's own release rate, pools warm, payments, text
// refreshes and progress checks running. Counts heap allocations per frame.
void BM_SteadyPlay(benchmark::State& state) {
  FullLevel level(0);
  for (int i = 0; i < 7200; ++i) level.Frame();  // two minutes: every pool has reached its size
  allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    counting = true;
    level.Frame();
    counting = false;
    ++frames;
  }
  state.counters["balls"] = BallsInPlay();
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyPlay)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// Game seconds per wall second for a headless run of level 1 at normal speed, ~200 balls in play.
void BM_SimulatorSpeed(benchmark::State& state) {
  FullLevel level(200);
  BallsSpeedSpawnController::instance->stoped = true;  // hold the game at normal speed
  engine::Time::SetTimeScale(1);
  BallsSpawner::instance->respawnDelay = 0.08f;  // keeps about 200 balls flowing through
  for (int i = 0; i < 600; ++i) level.Frame();
  const auto start = std::chrono::steady_clock::now();
  long frames = 0;
  for (auto _ : state) {
    level.Frame();
    ++frames;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["balls"] = BallsInPlay();
  state.counters["game_s_per_wall_s"] = static_cast<double>(frames) * kFrameMicros / 1e6 / wall;
}
BENCHMARK(BM_SimulatorSpeed)->Iterations(1800)->Unit(benchmark::kMillisecond);
}  // namespace
