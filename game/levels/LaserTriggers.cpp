/*
 * Gathers the spawner's children as firing points at Start, and asks the pool for one laser per
 * point at each SpawnLasers call.
 */
#include "game/levels/LaserTriggers.h"

#include "engine/core/GameObject.h"
#include "game/levels/LasersPool.h"

void LasersSpawner::Start() {
  points.clear();
  for (engine::Transform* child : transform().children()) points.push_back(child);
}

void LasersSpawner::SpawnLasers() {
  if (!LasersPool::instance) return;
  for (engine::Transform* point : points) LasersPool::instance->SpawnNew(point->position(), point->forward() * speed);
}
