#include "game/balls/BallsPoolSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/machine/LevelController.h"

namespace {
// Switched on once dressed as a gold ball, so that every part of it (the gold badge's tap shape
// included) has its physics set up now, not the first time it turns gold in play.
void SetUpOnce(engine::GameObject& copy) {
  auto* ball = copy.GetComponent<BallW3>();
  if (ball) ball->gold = true;
  copy.SetActive(true);
  copy.SetActive(false);
  if (ball) ball->gold = false;
}
}  // namespace

void BallsPoolSpawner::Start() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!level || level->levelType != Level::LevelType::Water || !ball) return;
  for (int i = 0; i < startCount; ++i) {
    engine::GameObject& copy = engine::Instantiate(*ball, &transform());
    SetUpOnce(copy);
    queue.push(&copy);
  }
}

engine::GameObject& BallsPoolSpawner::Take() {
  if (!queue.empty()) return *queue.pop();
  engine::GameObject& copy = engine::Instantiate(*ball, &transform());
  copy.SetActive(false);
  return copy;
}

engine::GameObject& BallsPoolSpawner::SpawnNew(engine::Vec3 position, engine::Vec3 velocity, float drag,
                                               bool gold, BallW3::GoldType goldType) {
  engine::GameObject& next = Take();
  if (auto* b = next.GetComponent<BallW3>()) {
    if (gold) b->gold = true;  // a ball leaving play clears it
    b->goldType = goldType;
  }
  next.transform().SetPosition(position);
  next.SetActive(true);
  if (auto* body = next.GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(velocity);
    body->SetDrag(drag);
  }
  lastBall = &next;
  ++spawned;
  return next;
}
