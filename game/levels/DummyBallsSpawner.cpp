/*
 * Feeds a dummy level with balls on a timer and takes them back into two queues. Start prepares
 * the pools and sets `started_`, without which Update releases nothing. Balls report back through
 * the shared instance: they queue themselves, ask for a gold replacement and have collectors paid.
 */
#include "game/levels/DummyBallsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/balls/BallPool.h"
#include "game/levels/BrickHall.h"
#include "game/machine/Hall.h"
#include "game/machine/Level.h"
#include "game/machine/LevelController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"

void DummyBallsSpawner::Start() {
  const Level* level = LevelController::Current();
  if (!level || level->levelType != Level::LevelType::Dummy) {
    gameObject().SetActive(false);
    return;
  }
  // One transform serves as both parent and spawn point, so a released ball starts there and takes
  // its forward direction.
  parent = spawnPoint = level->spawnTransform;
  BallPool::Prewarm(ballsQueue, ball, goldBallsQueue, goldBall, parent, kPrewarmCount);
  started_ = true;
}

void DummyBallsSpawner::Update() {
  if (!started_) return;
  timer += engine::Time::deltaTime();
  if (timer < respawnDelay) return;
  // Subtracting keeps the remainder: 1.03 s with a delay of 1 leaves 0.03 for the next ball. It
  // also happens before the checks below, so intervals passed before the first part is bought are
  // used up, not saved for a rush of balls.
  timer -= respawnDelay;
  const auto* strip = UphgradeButtonsController::instance;
  if (!strip || strip->upgradeButtons.empty() || !strip->upgradeButtons.front()->bought || !ball || !spawnPoint) return;
  lastBall = &BallPool::Release(ballsQueue, *ball, parent, spawnPoint->position());
  ++released;
}

engine::GameObject& DummyBallsSpawner::SpawnNewGoldBall(engine::Vec3 pos, engine::Vec3 velocity, BallBonus::GoldType goldType) {
  return BallPool::ReleaseGold(goldBallsQueue, *goldBall, parent, pos, velocity, goldType);
}

engine::GameObject& DummyBallsSpawner::SpawnNewObject() {
  engine::GameObject& copy = engine::Instantiate(*ball, parent);
  if (spawnPoint) copy.transform().SetPosition(spawnPoint->position());
  copy.SetActive(true);
  return copy;
}

void DummyBallsSpawner::RecheckFor3rdCam() {
  const Level* level = LevelController::Current();
  if (!level || level->levelType != Level::LevelType::Dummy) return;
  // Only the latest ball is withdrawn, and only while active; one already pooled would otherwise
  // be queued twice.
  if (lastBall && lastBall->activeInHierarchy()) {
    lastBall->SetActive(false);
    Enqueue(*lastBall);
  }
  // The next ball comes a full delay after the camera's ball restarts.
  timer = 0;
}

void DummyBallsSpawner::PayCollector(const Hall& hall) {
  payment_.Pay(hall, false);
  // Only collectors that carry a BrickHall drop a brick with the payment.
  if (auto* bricks = hall.GetComponent<BrickHall>()) bricks->SPawnBrick();
}
