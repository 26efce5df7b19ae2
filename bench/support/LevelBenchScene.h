#pragma once
// The real level 1 scene for benchmarks: all six parts open, an in-memory save, and N extra
// balls put into play at once. It is played as by a present player who has seen the tutorials:
// a benchmark that timed the idle screen or a tutorial's pause would time a frozen machine.
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/bonuses/DreamControler.h"
#include "game/navigation/GameScenes.h"

#include <memory>
#include <string>
#include <vector>

namespace bench_support {

constexpr int64_t kFrameMicros = 16'667;  // one frame at 60 per second

class LevelBenchScene {
 public:
  // Where the extra balls start: spread over the machine's bands, as a long game has them, or in
  // a column above the machine, falling in (more than the bands can hold at once).
  enum class Placement { InTheBands, FallingIn };

  explicit LevelBenchScene(int balls, Placement placement) {
    engine::SetStore(store_.get());
    store_->SetInt("level_button_1_1level1parts", 6);
    for (int n = 2; n <= 6; ++n) store_->SetInt("level_button_1_1upgradeBut" + std::to_string(n) + "open", 1);
    for (const char* seen : {"firstGold", "goldAdTutor", "firstAutoSpeed"}) store_->SetInt(seen, 1);
    world = std::make_unique<engine::World>();
    GameScenes::Register(*world, {});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    for (int i = 0; i < 120 && !(BallsSpawner::instance && BallsSpawner::instance->started()); ++i) Frame();
    if (DreamControler::instance) DreamControler::instance->seconds = 1e9f;
    AddBalls(balls, placement);
    Frame();  // the new balls' first frame: awake, enabled, registered
  }
  ~LevelBenchScene() {
    world.reset();
    engine::SetStore(nullptr);
  }
  LevelBenchScene(const LevelBenchScene&) = delete;
  LevelBenchScene& operator=(const LevelBenchScene&) = delete;

  void Frame() { world->Frame(kFrameMicros); }

  // Normal and gold balls alike (gold ones are not in the spawner's list of normal balls).
  static double BallsInPlay() {
    std::vector<Ball*> balls;
    BallsSpawner::instance->parent->gameObject().GetComponentsInChildren(balls);
    return static_cast<double>(balls.size());
  }

  std::unique_ptr<engine::World> world;

 private:
  void AddBalls(int count, Placement placement) {
    BallsSpawner& spawner = *BallsSpawner::instance;
    for (int i = 0; i < count; ++i) {
      const float column = static_cast<float>(i % 9), row = static_cast<float>(i / 9);
      const float y = placement == Placement::InTheBands ? -0.5f - 0.55f * row : 1.0f + 0.42f * row;
      engine::GameObject& ball = engine::Instantiate(*spawner.ball, spawner.parent);
      ball.transform().SetPosition({-1.6f + 0.4f * column, y, 0});
      ball.SetActive(true);
    }
  }

  std::unique_ptr<engine::KeyValueStore> store_ = engine::KeyValueStore::OpenInMemory();
};

}  // namespace bench_support
