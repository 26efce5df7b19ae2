/*
 * Fills a pool at the start and lends a burst per payment; each burst returns itself on going off.
 */
#include "game/balls/HallDropParticlesSpawner.h"

#include "engine/core/Transform.h"

void HallDropParticlesSpawner::Start() {
  if (particle) pool_.Fill(*particle, &transform(), kStartBursts);
}

void HallDropParticlesSpawner::OnDestroy() {
  pool_.Release();
  if (instance == this) instance = nullptr;
}

void HallDropParticlesSpawner::SpawnNew(engine::Transform* place) {
  if (!place || !particle) return;
  HallDropParticle& burst = pool_.Take(*particle, &transform());
  // Moved while still off, so the particles start at the new place.
  burst.transform().SetPosition(place->position());
  burst.gameObject().SetActive(true);
  ++spawned_;
}
