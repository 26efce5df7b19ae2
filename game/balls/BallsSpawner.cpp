#include "game/balls/BallsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/balls/Ball.h"
#include "game/balls/HallDropParticlesSpawner.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/levels/ForgeController.h"
#include "game/machine/Hall.h"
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

void BallsSpawner::Update() {
  timer += engine::Time::deltaTime();
  const float delay = cmBallsToggle ? 0.1f : respawnDelay;
  if (timer < delay) return;
  timer -= delay;
  const auto* strip = UphgradeButtonsController::instance;
  if (strip && !strip->upgradeButtons.empty() && strip->upgradeButtons.front()->bought) ReleaseBall();
}

engine::GameObject& BallsSpawner::Take(engine::FifoQueue<engine::GameObject*>& queue, engine::GameObject& templ) {
  if (!queue.empty()) return *queue.pop();
  engine::GameObject& copy = engine::Instantiate(templ, parent);
  copy.SetActive(false);
  return copy;
}

void BallsSpawner::ReleaseBall() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!ball || !spawnPoint || !level || level->partsOpen < 1) return;
  engine::GameObject& next = Take(ballsQueue, *ball);
  next.transform().SetPosition(spawnPoint->position());
  next.SetActive(true);
  lastBall = &next;
  ++released;
}

engine::GameObject& BallsSpawner::SpawnNewGoldBall(engine::Vec3 position, engine::Vec3 velocity,
                                                   BallBonus::GoldType goldType) {
  engine::GameObject& next = Take(goldBallsQueue, *goldBall);
  next.transform().SetPosition(position);
  if (auto* bonus = next.GetComponent<BallBonus>()) bonus->goldType = goldType;
  next.SetActive(true);
  if (auto* body = next.GetComponent<engine::Rigidbody>()) body->SetVelocity(velocity);
  return next;
}

void BallsSpawner::RecheckFor3rdCam() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!level || level->levelType != Level::LevelType::Balls) return;
  if (lastBall && lastBall->activeInHierarchy()) {
    lastBall->SetActive(false);
    Enqueue(*lastBall);
  }
  timer = 0;
}

void BallsSpawner::PayCollector(const Hall& hall) {
  const auto* strip = UphgradeButtonsController::instance;
  const int index = hall.number - 1;
  if (!strip || index < 0 || index >= static_cast<int>(strip->upgradeButtons.size())) return;
  payment_ = strip->upgradeButtons[static_cast<std::size_t>(index)]->GetRevenue();
  payment_ *= BoostsAndPrestigeController::GetMuls();
  if (MoneyController::instance) MoneyController::instance->AddMoney(payment_, MoneySource::Collectors);
  // What reaches the end of the machine also feeds the forge, which pays it again in its cycles.
  if (!hall.partActiveRequaired && ForgeController::instance) ForgeController::instance->AddOre(payment_);
  if (UIDropMoneySpawner::instance) {
    paymentText_ = StringFormats::FormatBigInt(payment_, 3);
    if (hall.particleTransform) {
      UIDropMoneySpawner::instance->SpawnNew(paymentText_, false, hall.particleTransform->position());
    } else {
      UIDropMoneySpawner::instance->SpawnNew(paymentText_, false);
    }
  }
  if (HallDropParticlesSpawner::instance) HallDropParticlesSpawner::instance->SpawnNew(hall.particleTransform);
}

void BallsSpawner::AddActive(Ball& b) {
  if (b.activeIndex >= 0) return;
  b.activeIndex = static_cast<int>(activeBalls.size());
  activeBalls.push_back(&b);
}

void BallsSpawner::RemoveActive(Ball& b) {
  if (b.activeIndex < 0) return;
  Ball* last = activeBalls.back();
  activeBalls[static_cast<std::size_t>(b.activeIndex)] = last;
  last->activeIndex = b.activeIndex;
  activeBalls.pop_back();
  b.activeIndex = -1;
}
