/*
 * Times the release of plain balls and keeps the queues and the list of those in play. Start takes
 * the spawn point from the level, a routine fills the pools one frame later, and Update then lets
 * balls go. Balls call back in to list themselves, to be queued again and to have collectors pay.
 */
#include "game/balls/BallsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/balls/Ball.h"
#include "game/balls/BallPool.h"
#include "game/machine/LevelController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"

void BallsSpawner::Awake() { instance = this; }

void BallsSpawner::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BallsSpawner::Start() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!level || level->levelType != Level::LevelType::Balls) {
    gameObject().SetActive(false);  // other kinds of level release their own things
    return;
  }
  parent = spawnPoint = level->spawnTransform;
  StartCoroutine(StartSequence());
}

engine::Routine BallsSpawner::StartSequence() {
  co_await engine::NextFrame();
  BallPool::Prewarm(ballsQueue, ball, goldBallsQueue, goldBall, parent, kPrewarmCount);
  started_ = true;
}

void BallsSpawner::Update() {
  timer += engine::Time::deltaTime();
  const float delay = cmBallsToggle ? 0.1f : respawnDelay;
  if (timer < delay) return;
  // The remainder is kept so the average rate holds: with a delay of 1, a timer of 1.05 leaves
  // 0.05. The delay is spent even when no ball may go, so none pile up before the first part is
  // bought.
  timer -= delay;
  const auto* strip = UphgradeButtonsController::instance;
  if (strip && !strip->upgradeButtons.empty() && strip->upgradeButtons.front()->bought) ReleaseBall();
}

void BallsSpawner::ReleaseBall() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  // Checked here as well as in Update, because BallsInPlayKeeper calls this directly.
  if (!ball || !spawnPoint || !level || level->partsOpen < 1) return;
  lastBall = &BallPool::Release(ballsQueue, *ball, parent, spawnPoint->position());
  ++released;
}

engine::GameObject& BallsSpawner::SpawnNewGoldBall(engine::Vec3 position, engine::Vec3 velocity,
                                                   BallBonus::GoldType goldType) {
  return BallPool::ReleaseGold(goldBallsQueue, *goldBall, parent, position, velocity, goldType);
}

void BallsSpawner::RecheckFor3rdCam() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!level || level->levelType != Level::LevelType::Balls) return;
  // The last ball may have left play already; queuing it again would hand one object out twice.
  if (lastBall && lastBall->activeInHierarchy()) {
    lastBall->SetActive(false);
    Enqueue(*lastBall);
  }
  timer = 0;
}

void BallsSpawner::PayCollector(const Hall& hall) { payment_.Pay(hall, true); }

void BallsSpawner::AddActive(Ball& b) {
  if (b.activeIndex >= 0) return;
  b.activeIndex = static_cast<int>(activeBalls.size());
  activeBalls.push_back(&b);
}

// Removes in constant time by moving the last ball into the gap: taking B from A, B, C, D gives A,
// D, C, and D gets index 1. The order of the list therefore means nothing.
void BallsSpawner::RemoveActive(Ball& b) {
  if (b.activeIndex < 0) return;
  Ball* last = activeBalls.back();
  activeBalls[static_cast<std::size_t>(b.activeIndex)] = last;
  last->activeIndex = b.activeIndex;
  activeBalls.pop_back();
  // Has to come last: when the ball is itself the last entry, the lines above write its old index
  // back.
  b.activeIndex = -1;
}
