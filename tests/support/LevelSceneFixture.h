#pragma once
// The real level scene of a chosen level, from the data files, on an in-memory save.
#include "game/balls/BallsSpawner.h"
#include "game/bonuses/DreamControler.h"
#include "game/navigation/GameScenes.h"
#include "support/WorldFixture.h"

namespace testing_support {

class LevelSceneFixture : public WorldFixture {
 protected:
  // Stored keys that shape the level are set before this; it runs until the balls are ready.
  void StartLevel(int island = 1, int level = 1) {
    GameScenes::Register(*world, {.island = island, .level = level});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    for (int i = 0; i < 120 && !(BallsSpawner::instance && BallsSpawner::instance->started()); ++i) Frames(1);
    // Tests play without a pointer: left alone, the machine would fall asleep after a while.
    if (DreamControler::instance && !letItDream) DreamControler::instance->seconds = 1e9f;
  }
  bool letItDream = false;

  // Lets exactly one ball go at the next frame, and no further ones.
  void ReleaseOneBall() {
    BallsSpawner& spawner = *BallsSpawner::instance;
    spawner.respawnDelay = 1e9f;
    spawner.timer = 1e9f;
  }
};

}  // namespace testing_support
