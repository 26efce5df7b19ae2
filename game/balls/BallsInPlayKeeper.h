#pragma once
// BallsInPlayKeeper: a load test for the level screen (`--balls N`): while fewer than `target`
// normal balls are in play, the spawner lets one more go every `interval` seconds of game time,
// at its own point and as the game's fast spawning does, so a machine holds that many balls for
// as long as the run lasts. A player's game never has it.
#include "engine/core/Component.h"

class BallsInPlayKeeper : public engine::Behaviour<BallsInPlayKeeper> {
 public:
  int target = 0;
  float interval = 0.1f;

  void Update() override;

 private:
  float timer_ = 0;
};
