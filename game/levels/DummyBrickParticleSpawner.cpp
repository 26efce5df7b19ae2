/*
 * Keeps switched-off copies of a template in a queue. SpawnNew takes the oldest one, or clones
 * another when the queue is empty, and Enqueue takes it back for reuse.
 */
#include "game/levels/DummyBrickParticleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void DummyBrickParticleSpawner::Start() {
  if (!particle) return;
  for (int i = 0; i < kPrewarmCount; ++i) {
    engine::GameObject& copy = engine::Instantiate(*particle, &transform());
    copy.SetActive(false);
    particleQueue.push(&copy);
  }
}

void DummyBrickParticleSpawner::SpawnNew(engine::Vec3 pos) {
  if (!particle) return;
  engine::GameObject* next = nullptr;
  if (!particleQueue.empty()) {
    next = particleQueue.pop();
  } else {
    next = &engine::Instantiate(*particle, &transform());
    next->SetActive(false);
  }
  // Placed while still off, because switching it on is what starts the puff.
  next->transform().SetPosition(pos);
  next->SetActive(true);
}

void DummyBrickParticleSpawner::Enqueue(engine::GameObject& obj) {
  obj.SetActive(false);
  particleQueue.push(&obj);
}
