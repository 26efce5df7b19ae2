#pragma once
// engine/physics/BoxCollider: a box aligned with its object's axes.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  BoxCollider() : Behaviour<BoxCollider, Collider>(Shape::Box) {}

  // Full edge lengths, in the object's local space.
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

  Vec3 ClosestPoint(Vec3 position) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
