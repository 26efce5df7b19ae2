#include "game/levels/DummyBallsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/balls/HallDropParticlesSpawner.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/levels/BrickHall.h"
#include "game/levels/ForgeController.h"
#include "game/machine/Hall.h"
#include "game/machine/Level.h"
#include "game/machine/LevelController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"

namespace {
const Level* CurrentLevel() { return LevelController::instance ? LevelController::instance->currLevel : nullptr; }
}  // namespace

void DummyBallsSpawner::Start() {
  const Level* level = CurrentLevel();
  if (!level || level->levelType != Level::LevelType::Dummy) {
    gameObject().SetActive(false);
    return;
  }
  parent = spawnPoint = level->spawnTransform;
  for (int i = 0; i < kPrewarmCount; ++i) {
    for (auto [queue, templ] : {std::pair{&ballsQueue, ball}, std::pair{&goldBallsQueue, goldBall}}) {
      if (!templ) continue;
      engine::GameObject& copy = engine::Instantiate(*templ, parent);
      copy.SetActive(false);
      queue->push(&copy);
    }
  }
  started_ = true;
}

void DummyBallsSpawner::Update() {
  if (!started_) return;
  timer += engine::Time::deltaTime();
  if (timer < respawnDelay) return;
  timer -= respawnDelay;
  const auto* strip = UphgradeButtonsController::instance;
  if (!strip || strip->upgradeButtons.empty() || !strip->upgradeButtons.front()->bought || !ball || !spawnPoint) return;
  engine::GameObject& next = Take(ballsQueue, *ball);
  next.transform().SetPosition(spawnPoint->position());
  next.SetActive(true);
  lastBall = &next;
  ++released;
}

engine::GameObject& DummyBallsSpawner::Take(engine::FifoQueue<engine::GameObject*>& queue, engine::GameObject& templ) {
  if (!queue.empty()) return *queue.pop();
  engine::GameObject& copy = engine::Instantiate(templ, parent);
  copy.SetActive(false);
  return copy;
}

engine::GameObject& DummyBallsSpawner::SpawnNewGoldBall(engine::Vec3 pos, engine::Vec3 velocity, BallBonus::GoldType goldType) {
  engine::GameObject& next = Take(goldBallsQueue, *goldBall);
  next.transform().SetPosition(pos);
  if (auto* bonus = next.GetComponent<BallBonus>()) bonus->goldType = goldType;
  next.SetActive(true);
  if (auto* body = next.GetComponent<engine::Rigidbody>()) body->SetVelocity(velocity);
  return next;
}

engine::GameObject& DummyBallsSpawner::SpawnNewObject() {
  engine::GameObject& copy = engine::Instantiate(*ball, parent);
  if (spawnPoint) copy.transform().SetPosition(spawnPoint->position());
  copy.SetActive(true);
  return copy;
}

void DummyBallsSpawner::RecheckFor3rdCam() {
  const Level* level = CurrentLevel();
  if (!level || level->levelType != Level::LevelType::Dummy) return;
  if (lastBall && lastBall->activeInHierarchy()) {
    lastBall->SetActive(false);
    Enqueue(*lastBall);
  }
  timer = 0;
}

void DummyBallsSpawner::PayCollector(const Hall& hall) {
  const auto* strip = UphgradeButtonsController::instance;
  const int index = hall.number - 1;
  if (strip && index >= 0 && index < static_cast<int>(strip->upgradeButtons.size())) {
    payment_ = strip->upgradeButtons[static_cast<std::size_t>(index)]->GetRevenue();
    payment_ *= BoostsAndPrestigeController::GetMuls();
    if (MoneyController::instance) MoneyController::instance->AddMoney(payment_, MoneySource::Collectors);
    if (!hall.partActiveRequaired && ForgeController::instance) ForgeController::instance->AddOre(payment_);
    if (UIDropMoneySpawner::instance) {
      paymentText_ = StringFormats::FormatBigInt(payment_, 3);
      UIDropMoneySpawner::instance->SpawnNew(paymentText_, false);
    }
    if (HallDropParticlesSpawner::instance) HallDropParticlesSpawner::instance->SpawnNew(hall.particleTransform);
  }
  if (auto* bricks = hall.GetComponent<BrickHall>()) bricks->SPawnBrick();
}
