#pragma once
// engine/physics/RaycastHit: one hit of a ray or a sphere cast.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's rigidbody; null for a static collider
  Vec3 point;                      // world space, on the collider's surface
  Vec3 normal;                     // unit surface normal at the point, facing the caster
  float distance = 0.0f;           // along the cast direction from its origin
};

}  // namespace engine
