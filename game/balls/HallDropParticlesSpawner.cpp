#include "game/balls/HallDropParticlesSpawner.h"

#include "engine/core/Transform.h"

void HallDropParticlesSpawner::SpawnNew(engine::Transform* place) {
  ++spawned_;
  if (place) lastPosition_ = place->position();
}
