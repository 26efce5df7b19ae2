#include "engine/physics/internal/ParentFrame.h"

#include "engine/core/Transform.h"

namespace engine::phys {
namespace {
float SafeInverse(float s) { return s != 0.0f ? 1.0f / s : 0.0f; }
bool NoZero(Quat q) { return q.x != 0 && q.y != 0 && q.z != 0 && q.w != 0; }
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
    ++depth;
  }
  if (chain.identity || depth > kMaxDepth) return;
  chain.depth = depth;
  int i = depth - 1;
  for (const Transform* t = parent; t; t = t->parent(), --i) {
    const Vec3 scale = t->localScale;
    chain.levels[static_cast<std::size_t>(i)] = {t->localPosition, t->localRotation.value().Inverse(),
                                                 {SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)}};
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
      local = Vec3::Scale(level.inverseRotation * (local - level.position), level.inverseScale);
    }
    t.localPosition = local;
    // By the unit rotation every product term but one is a zero, which leaves a non-zero
    // component as it is (a zero one takes its sign from the whole sum: worked out in full).
    t.localRotation = chain.unturned && NoZero(rotation) ? rotation : chain.inverseRotation * rotation;
  }
}

}  // namespace engine::phys
