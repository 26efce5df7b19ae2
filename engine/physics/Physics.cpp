/*
 * Fetches the current world's physics module afresh on each call, throwing when no world is
 * running.
 */
#include "engine/physics/Physics.h"

#include <stdexcept>

namespace engine {

PhysicsWorld& Physics::world() {
  World* world = World::current();
  if (!world) throw std::logic_error("Physics: no world is running");
  return world->GetModule<PhysicsWorld>();
}

}  // namespace engine
