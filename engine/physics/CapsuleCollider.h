#pragma once
// engine/physics/CapsuleCollider: a cylinder with hemispherical ends along one local axis.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  enum class Axis { X, Y, Z };

  CapsuleCollider() : Behaviour<CapsuleCollider, Collider>(Shape::Capsule) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);
  // End to end, hemispheres included; never less than twice the radius.
  float height() const { return height_; }
  void SetHeight(float height);
  Axis direction() const { return direction_; }
  void SetDirection(Axis axis);

  // Scaled radius and the half length of the core segment, as the shape is built.
  float ScaledRadius() const;
  float ScaledHalfSegment() const;

  Vec3 ClosestPoint(Vec3 position) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis direction_ = Axis::Y;
};

}  // namespace engine
