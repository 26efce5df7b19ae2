#pragma once
// One level of any island with every part open and an in-memory save, played as by a present
// player who has seen the tutorials, at normal speed and without taps: the frame benchmarks of
// the special islands start from here. The idle screen is held off (nobody touches the screen
// in a benchmark) and, on request, star balls too (their reward popup would freeze the game
// while nobody claims it).
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/DreamControler.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/navigation/GameScenes.h"

#include <functional>
#include <memory>
#include <string>

namespace bench_support {

struct OpenLevelOptions {
  int island = 1;
  int level = 1;
  int parts = 6;
  bool starBalls = true;
};

class OpenLevelScene {
 public:
  static constexpr int64_t kFrameMicros = 16'667;  // one frame at 60 per second

  // `started` says when the level has started (at most 120 frames are played); without it, 120.
  explicit OpenLevelScene(const OpenLevelOptions& options, const std::function<bool()>& started = {}) {
    engine::SetStore(store_.get());
    const std::string key = "level_button_1_" + std::to_string(options.island);
    const std::string level = key + "level" + std::to_string(options.level);
    store_->SetInt(level + "parts", options.parts);
    for (int n = 1; n <= options.parts; ++n) store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
    for (const char* seen : {"firstGold", "goldAdTutor", "firstAutoSpeed"}) store_->SetInt(seen, 1);
    world = std::make_unique<engine::World>();
    GameScenes::Register(*world, {.island = options.island, .level = options.level});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    for (int i = 0; i < 120 && !(started && started()); ++i) Frame();
    if (DreamControler::instance) DreamControler::instance->seconds = 1e9f;
    if (!options.starBalls && GoldBallsController::instance) GoldBallsController::instance->currCD() = 1e9f;
    if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->stoped = true;
    engine::Time::SetTimeScale(1);
  }
  ~OpenLevelScene() {
    world.reset();
    engine::SetStore(nullptr);
  }
  OpenLevelScene(const OpenLevelScene&) = delete;
  OpenLevelScene& operator=(const OpenLevelScene&) = delete;

  void Frame() { world->Frame(kFrameMicros); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  std::unique_ptr<engine::World> world;

 private:
  std::unique_ptr<engine::KeyValueStore> store_ = engine::KeyValueStore::OpenInMemory();
};

}  // namespace bench_support
