#pragma once
// engine/physics/internal/ParentFrame: writes world poses from the physics library into
// transforms that hang under a few parents.
//
// Bodies come back from a step in world space, and most of them share one of a few parents
// (the balls of a machine, the ones in a hand). Each parent chain's part of the world-to-local
// arithmetic (its inverse rotations and scales) is taken once for all of them; what each body
// then computes is exactly what Transform::SetPosition and SetRotation would, so the local
// values are the same to the bit. Writing a body moves no parent unless the body has children
// of its own (a ball's looks hang under it): then the frames of the chains it is part of are
// taken anew, and after any other write all of them.
#include "engine/core/Math.h"

#include <array>

namespace engine {
class Transform;
}

namespace engine::phys {

class ParentFrame {
 public:
  // Places `t` at a world pose.
  void Write(Transform& t, Vec3 position, Quat rotation);
  // Some other transform was written, perhaps one a parent hangs from.
  void Forget() { used_ = 0; }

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
    bool identity = true;  // at the origin: world values are local ones
    int depth = 0;         // 0 with a parent: too deep, each write walks the tree
    std::array<Level, kMaxDepth> levels{};  // the root first
    Quat inverseRotation;                   // of the parent's world rotation
    std::array<const Transform*, kMaxDepth> members{};  // the parent and its ancestors
    int memberCount = 0;
    bool allMembers = true;  // false: deeper than kept, any write with children may move it
    bool Contains(const Transform* t) const;
  };
  Chain& ChainOf(const Transform* parent);
  static void Take(Chain& chain, const Transform* parent);
  void ForgetChainsThrough(const Transform& t);

  std::array<Chain, kParents> chains_{};
  int used_ = 0;
  int next_ = 0;  // the slot taken over when a new parent comes
};

}  // namespace engine::phys
