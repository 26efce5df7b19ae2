#pragma once
// ForgeCycle: how far the forge's running production cycle has come, kept by the world that plays
// it. Reloads of an island's level scene carry it on; the map, another island and a second world
// in the same process (a test, a simulator run) start it from zero. Never stored.
#include "engine/core/World.h"

#include <string>

class ForgeCycle : public engine::WorldModule {
 public:
  explicit ForgeCycle(engine::World& /*world*/) {}

  float progress = 0;     // 0 <= progress < 1
  std::string worldName;  // the island whose forge is running it

  // The cycle of `island`'s forge: one of another island starts afresh.
  float& For(const std::string& island) {
    if (island != worldName) {
      worldName = island;
      progress = 0;
    }
    return progress;
  }
};
