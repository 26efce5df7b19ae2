#pragma once
// engine/physics/internal/ParentFrame: writes world poses from the physics library into
// transforms that hang under one parent.
//
// Bodies come back from a step in world space, and most of them share a parent (the balls of a
// machine). The parent chain's part of the world-to-local arithmetic (its inverse rotations and
// scales) is taken once for all of them; what each body then computes is exactly what
// Transform::SetPosition and SetRotation would, so the local values are the same to the bit.
// Writing the bodies of one parent does not move that parent, so the frame stays true while
// the next body has the same parent; any other write calls Forget.
#include "engine/core/Math.h"

#include <array>

namespace engine {
class Transform;
}

namespace engine::phys {

class ParentFrame {
 public:
  // Places `t` (a transform under the parent last seen, or a new one) at a world pose.
  void Write(Transform& t, Vec3 position, Quat rotation);
  // Some other transform was written, perhaps one the parent hangs from: take the chain anew.
  void Forget() { taken_ = false; }

 private:
  void Take(const Transform* parent);

  static constexpr int kMaxDepth = 8;
  struct Level {
    Vec3 position;
    Quat inverseRotation;
    Vec3 inverseScale;
  };
  const Transform* parent_ = nullptr;
  bool taken_ = false;
  bool identity_ = true;  // the chain is at the origin: world values are local ones
  int depth_ = 0;         // 0 with a parent: too deep, each write walks the tree
  std::array<Level, kMaxDepth> levels_{};  // the root first
  Quat inverseRotation_;                   // of the parent's world rotation
};

}  // namespace engine::phys
