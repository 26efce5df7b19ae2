#pragma once
// engine/physics/internal/PoseWatch: has a transform's world pose possibly changed?
//
// It keeps the local values of the transform and of each ancestor as they were at Capture.
// Comparing them is much cheaper than working out the world pose (a rotation per level of
// the tree), and most colliders of a machine never move: the step passes over them.
#include "engine/core/Math.h"

#include <array>

namespace engine {
class Transform;
}

namespace engine::phys {

class PoseWatch {
 public:
  // Trees deeper than this are not watched: Unchanged always answers false for them.
  static constexpr int kMaxDepth = 8;

  void Capture(const Transform& t);
  // True only when the transform and every ancestor are the ones captured, with the same
  // local position, rotation and scale.
  bool Unchanged(const Transform& t) const;
  void Forget() { depth_ = 0; }

 private:
  struct Level {
    const Transform* transform;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  std::array<Level, kMaxDepth> levels_{};
  int depth_ = 0;  // 0: nothing captured, or too deep to watch
};

}  // namespace engine::phys
