/*
 * Keeps a ball's radius and finds the point of its scaled sphere nearest a position.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/internal/BulletMath.h"

#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

Vec3 SphereCollider::ClosestPoint(Vec3 position) const {
  const Vec3 c = WorldCenter();
  const float r = std::fabs(radius_) * phys::MaxComponent(AbsoluteScale());
  const Vec3 d = position - c;
  const float distance = d.Length();
  // A position at the centre returns here too, before the division by distance.
  if (distance <= r) return position;
  return c + d * (r / distance);
}

}  // namespace engine
