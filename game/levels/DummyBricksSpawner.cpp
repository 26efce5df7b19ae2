/*
 * Lends out bricks from a queue of switched-off copies, cloning another when the queue runs dry.
 * The caller gets the brick from SpawnNew and gives it back through Enqueue.
 */
#include "game/levels/DummyBricksSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void DummyBricksSpawner::Start() {
  if (!brick) return;
  for (int i = 0; i < kPrewarmCount; ++i) {
    engine::GameObject& copy = engine::Instantiate(*brick, &transform());
    copy.SetActive(false);
    bricksQueue.push(&copy);
  }
}

engine::GameObject* DummyBricksSpawner::SpawnNew(engine::Vec3 pos, float angle) {
  if (!brick) return nullptr;
  engine::GameObject* next = nullptr;
  if (!bricksQueue.empty()) {
    next = bricksQueue.pop();
  } else {
    next = &engine::Instantiate(*brick, &transform());
    next->SetActive(false);
  }
  next->transform().SetPosition(pos);
  // Starts from the template's rotation, not the brick's own, so rolls do not add up when a brick
  // is reused.
  next->transform().SetRotation(brick->transform().rotation() * engine::Quat::AngleAxis(angle, {0, 0, 1}));
  next->SetActive(true);
  return next;
}

void DummyBricksSpawner::Enqueue(engine::GameObject& brickObject) {
  brickObject.SetActive(false);
  bricksQueue.push(&brickObject);
}
