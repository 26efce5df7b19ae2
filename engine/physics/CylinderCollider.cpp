/*
 * Finds the nearest point of a scaled, turned cylinder in its own axes, where the radial and the
 * axial part can be limited separately.
 */
#include "engine/physics/CylinderCollider.h"

#include "engine/physics/internal/BulletMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CylinderCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CylinderCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

Vec3 CylinderCollider::ClosestPoint(Vec3 position) const {
  const Vec3 c = WorldCenter();
  const Quat q = WorldRotation();
  const Vec3 s = AbsoluteScale();
  const float r = std::fabs(radius_) * std::max(s.x, s.z);
  const float half = 0.5f * std::fabs(height_) * s.y;
  const Vec3 local = q.Inverse() * (position - c);
  const float radial = std::sqrt(local.x * local.x + local.z * local.z);
  if (radial <= r && std::fabs(local.y) <= half) return position;
  // r is never negative, so the division happens only for a positive radial. With r = 0.5, local
  // (3, 0, 4) has radial 5 and k 0.1, giving (0.3, 0, 0.4).
  const float k = radial > r ? r / radial : 1.0f;
  return c + q * Vec3{local.x * k, std::clamp(local.y, -half, half), local.z * k};
}

}  // namespace engine
