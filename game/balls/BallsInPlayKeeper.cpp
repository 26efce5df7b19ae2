/*
 * Tops up the plain balls in play by at most one per interval, counting time only once the spawner
 * has filled its pools.
 */
#include "game/balls/BallsInPlayKeeper.h"

#include "engine/time/Time.h"
#include "game/balls/BallsSpawner.h"

void BallsInPlayKeeper::Update() {
  BallsSpawner* spawner = BallsSpawner::instance;
  if (!spawner || !spawner->started()) return;
  timer_ += engine::Time::deltaTime();
  if (timer_ < interval) return;
  timer_ = 0;
  if (static_cast<int>(spawner->activeBalls.size()) < target) spawner->ReleaseBall();
}
