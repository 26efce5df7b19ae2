/*
 * Turns world poses into local ones through cached chains of inverse ancestor transforms. Take
 * fills a chain, NewChain gives it a slot, and Revalidate refills it when the parent's world stamp
 * has changed. WriteThrough trusts the chain as it stands, so it must be current by then.
 */
#include "engine/physics/internal/ParentFrame.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine::phys {
namespace {
// A zero scale gives 0, so that axis collapses to local 0 instead of infinity or NaN.
float SafeInverse(float s) { return s != 0.0f ? 1.0f / s : 0.0f; }
// See Transform.cpp: through the unit rotation and a unit scale, a vector or rotation without
// -0 components comes out as it went in, to the bit.
bool NegativeZero(float f) { return f == 0 && std::signbit(f); }
bool AnyNegativeZero(Vec3 v) { return NegativeZero(v.x) || NegativeZero(v.y) || NegativeZero(v.z); }
bool AnyNegativeZero(Quat q) { return NegativeZero(q.x) || NegativeZero(q.y) || NegativeZero(q.z) || NegativeZero(q.w); }
}  // namespace

void ParentFrame::Take(Chain& chain, const Transform* parent) {
  chain.parent = parent;
  chain.stamp = parent ? parent->worldStamp() : 0;
  chain.identity = true;
  chain.depth = 0;
  int depth = 0;
  for (const Transform* t = parent; t; t = t->parent()) {
    if (t->localPosition != Vec3{} || t->localRotation != Quat{} || t->localScale != Vec3{1, 1, 1}) {
      chain.identity = false;
    }
    if (depth < kMaxDepth) chain.path[static_cast<std::size_t>(depth)] = t;
    ++depth;
  }
  chain.pathLength = std::min(depth, kMaxDepth);
  chain.pathComplete = depth <= kMaxDepth;
  // Depth stays 0 here, which sends WriteThrough to the Transform's own setters; the levels are
  // left unfilled.
  if (chain.identity || depth > kMaxDepth) return;
  chain.depth = depth;
  // Levels run root first, the order WriteThrough undoes them in: with two ancestors, the root
  // lands in levels[0] and the parent in levels[1].
  int i = depth - 1;
  for (const Transform* t = parent; t; t = t->parent(), --i) {
    const Vec3 scale = t->localScale;
    chain.levels[static_cast<std::size_t>(i)] = {t->localPosition, t->localRotation.value().Inverse(),
                                                 {SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)},
                                                 t->OnlyShifts()};
  }
  chain.inverseRotation = parent->rotation().Inverse();
  chain.unturned = chain.inverseRotation == Quat{};
}

void ParentFrame::Revalidate(Chain& chain) {
  if (!chain.parent || chain.parent->worldStamp() != chain.stamp) Take(chain, chain.parent);
  chain.epoch = epoch_;
}

ParentFrame::Chain& ParentFrame::NewChain(const Transform* parent) {
  int slot = used_;
  if (used_ < kParents) {
    ++used_;
  } else {
    // Once all slots are used they are overwritten in turn, so a reference returned earlier may
    // come to describe another parent.
    slot = next_;
    next_ = (next_ + 1) % kParents;
  }
  Chain& chain = chains_[static_cast<std::size_t>(slot)];
  Take(chain, parent);
  chain.epoch = epoch_;
  return chain;
}

void ParentFrame::WriteThrough(const Chain& chain, Transform& t, Vec3 position, Quat rotation) {
  if (chain.depth == 0) {
    t.SetPosition(position);
    t.SetRotation(rotation);
  } else {
    Vec3 local = position;
    for (int i = 0; i < chain.depth; ++i) {
      const Level& level = chain.levels[static_cast<std::size_t>(i)];
      // Undoes position, then rotation, then scale: x = 10 under position 4, no turn and scale 2
      // becomes (10 - 4) * 0.5 = 3.
      local = local - level.position;
      if (!level.onlyShifts || AnyNegativeZero(local)) local = Vec3::Scale(level.inverseRotation * local, level.inverseScale);
    }
    t.localPosition = local;
    t.localRotation = chain.unturned && !AnyNegativeZero(rotation) ? rotation : chain.inverseRotation * rotation;
  }
}

}  // namespace engine::phys
