#pragma once
// engine/physics/CylinderCollider: a cylinder along its object's local Y axis.
#include "engine/physics/Collider.h"

namespace engine {

class CylinderCollider : public Behaviour<CylinderCollider, Collider> {
 public:
  CylinderCollider() : Behaviour<CylinderCollider, Collider>(Shape::Cylinder) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);

  Vec3 ClosestPoint(Vec3 position) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace engine
