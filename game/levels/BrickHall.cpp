/*
 * Requests one brick per call at the drop point, and does nothing without a brick spawner.
 */
#include "game/levels/BrickHall.h"

#include "game/levels/DummyBricksSpawner.h"

void BrickHall::SPawnBrick() {
  if (!DummyBricksSpawner::instance) return;
  const engine::Transform& at = spawnTransform ? *spawnTransform : transform();
  DummyBricksSpawner::instance->SpawnNew(at.position(), angle);
}
