/*
 * Treats a capsule as a core segment with a radius around it, both derived from the object's
 * scale. The setters report a changed shape, and ClosestPoint works from the same scaled radius
 * and half segment that are offered to other code.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/internal/BulletMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Vec3 AxisVector(CapsuleCollider::Axis axis) {
  switch (axis) {
    case CapsuleCollider::Axis::X: return {1, 0, 0};
    case CapsuleCollider::Axis::Y: return {0, 1, 0};
    case CapsuleCollider::Axis::Z: break;
  }
  return {0, 0, 1};
}
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
  direction_ = axis;
  ShapeChanged();
}

float CapsuleCollider::ScaledRadius() const {
  const Vec3 s = AbsoluteScale();
  // The radius spans the two axes across the capsule: the larger of them counts.
  switch (direction_) {
    case Axis::X: return std::fabs(radius_) * std::max(s.y, s.z);
    case Axis::Y: return std::fabs(radius_) * std::max(s.x, s.z);
    case Axis::Z: break;
  }
  return std::fabs(radius_) * std::max(s.x, s.y);
}

float CapsuleCollider::ScaledHalfSegment() const {
  const float along = Vec3::Dot(AbsoluteScale(), AxisVector(direction_));
  const float r = ScaledRadius();
  // Total length never drops below the two end caps, so the result is not negative. Radius 0.5 and
  // height 2 along Y at scale 1 give 0.5; at scale (3, 1, 1) the radius is 1.5, the total 3 and
  // the segment 0, a sphere.
  const float total = std::max(std::fabs(height_) * along, 2.0f * r);
  return 0.5f * total - r;
}

Vec3 CapsuleCollider::ClosestPoint(Vec3 position) const {
  const Vec3 c = WorldCenter();
  const Quat q = WorldRotation();
  const Vec3 axis = AxisVector(direction_);
  const float half = ScaledHalfSegment();
  const float r = ScaledRadius();
  const Vec3 local = q.Inverse() * (position - c);
  const Vec3 onSegment = axis * std::clamp(Vec3::Dot(local, axis), -half, half);
  const Vec3 out = local - onSegment;
  const float distance = out.Length();
  // Inside points return here, which also keeps a distance of 0, a point on the core segment, from
  // reaching the division below.
  if (distance <= r) return position;
  return c + q * (onSegment + out * (r / distance));
}

}  // namespace engine
