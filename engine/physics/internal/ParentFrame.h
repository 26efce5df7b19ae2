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
#include "engine/core/Transform.h"

#include <array>
#include <cstdint>

namespace engine::phys {

class ParentFrame {
 public:
  // Places `t` at a world pose. Inline: a step writes every moving body through here, most of
  // them straight under a parent at the origin.
  void Write(Transform& t, Vec3 position, Quat rotation) {
    const Chain& chain = ChainOf(t.parent());
    if (chain.identity) {
      t.localPosition = position;
      t.localRotation = rotation;
    } else {
      WriteThrough(chain, t, position, rotation);
    }
    // Only a transform with children can be on a chain, and most with children are on none
    // (a gold laser holds its icons): the chains are looked at again only when it is on one.
    if (t.childCount() > 0 && OnAChain(t)) Recheck();
  }
  // Transforms may have been written since (a new pass, a kinematic body set by hand): each
  // chain's stamp is looked at again when it is next used, once.
  void Recheck() { ++epoch_; }

 private:
  static constexpr int kMaxDepth = 8;
  static constexpr int kParents = 4;
  struct Level {
    Vec3 position;
    Quat inverseRotation;
    Vec3 inverseScale;
    bool onlyShifts = false;  // the unit rotation and scale: a point without -0 is only shifted
  };
  struct Chain {
    const Transform* parent = nullptr;
    uint64_t stamp = 0;    // the parent's worldStamp() when taken
    bool identity = true;  // at the origin: world values are local ones
    int depth = 0;         // 0 with a parent: too deep, each write walks the tree
    std::array<Level, kMaxDepth> levels{};  // the root first
    Quat inverseRotation;                   // of the parent's world rotation
    bool unturned = false;                  // the parent's world rotation is the unit one by value
    uint64_t epoch = 0;                     // epoch_ when the stamp was last compared
    // The parent and its ancestors; a chain longer than that is taken to hold every transform.
    std::array<const Transform*, kMaxDepth> path{};
    int pathLength = 0;
    bool pathComplete = true;
  };
  bool OnAChain(const Transform& t) const {
    for (int i = 0; i < used_; ++i) {
      const Chain& chain = chains_[static_cast<std::size_t>(i)];
      if (!chain.pathComplete) return true;
      for (int j = 0; j < chain.pathLength; ++j) {
        if (chain.path[static_cast<std::size_t>(j)] == &t) return true;
      }
    }
    return false;
  }
  Chain& ChainOf(const Transform* parent) {
    for (int i = 0; i < used_; ++i) {
      Chain& chain = chains_[static_cast<std::size_t>(i)];
      if (chain.parent != parent) continue;
      if (chain.epoch != epoch_) Revalidate(chain);
      return chain;
    }
    return NewChain(parent);
  }
  void Revalidate(Chain& chain);
  Chain& NewChain(const Transform* parent);
  static void WriteThrough(const Chain& chain, Transform& t, Vec3 position, Quat rotation);
  static void Take(Chain& chain, const Transform* parent);

  std::array<Chain, kParents> chains_{};
  int used_ = 0;
  int next_ = 0;  // the slot taken over when a new parent comes
  uint64_t epoch_ = 1;
};

}  // namespace engine::phys
