#include "game/balls/BallsPoolSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/machine/LevelController.h"

void BallsPoolSpawner::Start() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!level || level->levelType != Level::LevelType::Water || !ball) return;
  for (int i = 0; i < startCount; ++i) {
    engine::GameObject& copy = engine::Instantiate(*ball, &transform());
    copy.SetActive(false);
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
