/*
 * Holds a box's edge lengths and finds the nearest point of the turned, scaled box by clamping in
 * the box's own frame.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/BulletMath.h"

#include <algorithm>

namespace engine {

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

Vec3 BoxCollider::ClosestPoint(Vec3 position) const {
  const Vec3 c = WorldCenter();
  const Quat q = WorldRotation();
  const Vec3 half = Vec3::Scale(phys::Abs(size_), AbsoluteScale()) * 0.5f;
  const Vec3 local = q.Inverse() * (position - c);
  const Vec3 clamped{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                     std::clamp(local.z, -half.z, half.z)};
  // An inside point is returned as given, free of rounding from the trip through local space.
  if (clamped == local) return position;
  return c + q * clamped;
}

}  // namespace engine
