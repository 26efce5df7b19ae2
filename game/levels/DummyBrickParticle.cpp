/*
 * Plays a puff whenever its object is switched on, then after the wait hands the object to the
 * spawner's queue, or just switches it off when no spawner is alive.
 */
#include "game/levels/DummyBrickParticle.h"

#include "engine/core/GameObject.h"
#include "game/levels/DummyBrickParticleSpawner.h"

void DummyBrickParticle::OnEnable() {
  started = true;
  if (auto* puff = GetComponent<engine::ParticleSystem>()) puff->Play();
  StartCoroutine(Live());
}

engine::Routine DummyBrickParticle::Live() {
  co_await engine::WaitForSecondsRealtime(lifeTime);
  if (DummyBrickParticleSpawner::instance) {
    DummyBrickParticleSpawner::instance->Enqueue(gameObject());
  } else {
    gameObject().SetActive(false);
  }
}
