#pragma once
// engine/physics/SphereCollider: a ball. Under a non-uniform scale the largest axis counts.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  SphereCollider() : Behaviour<SphereCollider, Collider>(Shape::Sphere) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);

  Vec3 ClosestPoint(Vec3 position) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
