#pragma once
// GoldBallCount: the gold balls shown since the game started, kept by the world that plays them,
// so that a second world in the same process (a test, a benchmark case, a simulator run) starts
// from none and meets the first-gold-ball tutorial at the same ball a player would.
#include "engine/core/World.h"

class GoldBallCount : public engine::WorldModule {
 public:
  explicit GoldBallCount(engine::World& /*world*/) {}

  int count = 0;
};
