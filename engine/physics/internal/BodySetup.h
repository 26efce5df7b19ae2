#pragma once
// engine/physics/internal/BodySetup: turns a Rigidbody's settings and colliders into the
// state of its Bullet body: shape, centre of mass, mass and inertia, damping, gravity, CCD.
// The body must be out of the Bullet world while its shape or mass changes.
#include "engine/core/Math.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace engine::phys {

struct BodyRecord;
struct ColliderRecord;

class BodySetup {
 public:
  // The shape of a body with no solid collider. Shared and never destroyed: it holds no state,
  // and bodies may outlive any owner we could give it.
  static btEmptyShape& EmptyShape();

  // One child at the centre of mass is used as it is; anything else becomes a compound whose
  // children sit at their centres relative to the centre of mass.
  static void BuildShape(BodyRecord& body, const std::vector<ColliderRecord*>& children,
                         const std::vector<uint64_t>& serials);
  static void ApplySettings(BodyRecord& body, Vec3 gravity, float step);
  // Drag and gravity only: safe while the body is in the world.
  static void ApplyMotion(BodyRecord& body, Vec3 gravity, float step);
  // Bullet keeps (1 - d)^dt of the velocity per step; drag promises 1 / (1 + drag · dt).
  static float DampingFor(float drag, float step);
};

}  // namespace engine::phys
