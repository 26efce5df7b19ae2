#pragma once
// engine/physics/internal/ParentFrame: writes world poses from the physics library into
// transforms that hang under a few parents.
//
// Bodies come back from a step in world space, and most of them share one of a few parents
// (the balls of a machine, the ones in a hand). Each parent chain's part of the world-to-local
// arithmetic (its inverse rotations and scales) is taken once for all of them and kept from step
// to step with the chain's change stamp (Transform::worldStamp): while nothing on the chain was
// written or re-parented it still holds, whatever else moved (a ball's own looks, a hand). What
// each body then computes is exactly what Transform::SetPosition and SetRotation would, so the
// local values are the same to the bit.
#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace engine {
class Transform;
}

namespace engine::phys {

class ParentFrame {
 public:
  // Places `t` at a world pose.
  void Write(Transform& t, Vec3 position, Quat rotation);

 private:
  static constexpr int kMaxDepth = 8;
  static constexpr int kParents = 4;
  struct Level {
    Vec3 position;
    Quat inverseRotation;
    Vec3 inverseScale;
  };
  struct Chain {
    const Transform* parent = nullptr;
    uint64_t stamp = 0;    // the parent's worldStamp() when taken
    bool identity = true;  // at the origin: world values are local ones
    int depth = 0;         // 0 with a parent: too deep, each write walks the tree
    std::array<Level, kMaxDepth> levels{};  // the root first
    Quat inverseRotation;                   // of the parent's world rotation
    bool unturned = false;                  // the parent's world rotation is the unit one by value
  };
  Chain& ChainOf(const Transform* parent);
  static void Take(Chain& chain, const Transform* parent);

  std::array<Chain, kParents> chains_{};
  int used_ = 0;
  int next_ = 0;  // the slot taken over when a new parent comes
};

}  // namespace engine::phys
