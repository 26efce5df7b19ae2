#pragma once
// The real level scene of a chosen level, from the data files, on an in-memory save.
#include "game/balls/BallsSpawner.h"
#include "game/bonuses/DreamControler.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/navigation/GameScenes.h"
#include "support/WorldFixture.h"

namespace testing_support {

class LevelSceneFixture : public WorldFixture {
 protected:
  // Stored keys that shape the level are set before this; it runs until the balls are ready.
  void StartLevel(int island = 1, int level = 1) {
    GameScenes::Register(*world, {.island = island, .level = level, .balls = keepBalls});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    auto ready = [] {
      return (BallsSpawner::instance && BallsSpawner::instance->started()) ||
             (DummyBallsSpawner::instance && DummyBallsSpawner::instance->started());
    };
    for (int i = 0; i < 120 && !ready(); ++i) Frames(1);
    // Tests play without a pointer: left alone, the machine would fall asleep after a while.
    if (DreamControler::instance && !letItDream) DreamControler::instance->seconds = 1e9f;
  }
  bool letItDream = false;
  int keepBalls = 0;  // the load test's ball count (--balls)

  // A mouse press and release at the centre of an element, as a player's tap reaches it: through
  // the interface's hit test, so whatever covers the element takes the tap instead.
  void TapOn(const engine::GameObject& element) { TapAt(CentreOf(element)); }
  void TapAt(engine::Vec2 at) {
    auto& input = world->GetModule<engine::InputSystem>();
    input.Process({engine::InputEventType::PointerDown, 0, engine::PointerKind::Mouse, at, tapMicros_});
    tapMicros_ += 80'000;
    input.Process({engine::InputEventType::PointerUp, 0, engine::PointerKind::Mouse, at, tapMicros_});
    tapMicros_ += 80'000;
  }
  // The direct child of that name (builders name a popup's buttons); fails the test if missing.
  static engine::GameObject& Child(const engine::GameObject& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().children()) {
      if (child->gameObject().name() == name) return child->gameObject();
    }
    ADD_FAILURE() << parent.name() << " has no child " << name;
    return const_cast<engine::GameObject&>(parent);
  }
  engine::Vec2 CentreOf(const engine::GameObject& element) {
    // A move lays the interface out for the current screen first.
    world->GetModule<engine::InputSystem>().Process(
        {engine::InputEventType::PointerMove, 0, engine::PointerKind::Mouse, {1, 1}, tapMicros_});
    const auto* rect = element.GetComponent<engine::RectTransform>();
    return rect ? rect->screenRect().center() : engine::Vec2{};
  }

  // Lets exactly one ball go at the next frame, and no further ones.
  void ReleaseOneBall() {
    BallsSpawner& spawner = *BallsSpawner::instance;
    spawner.respawnDelay = 1e9f;
    spawner.timer = 1e9f;
  }

 private:
  int64_t tapMicros_ = 1'000'000;
};

}  // namespace testing_support
