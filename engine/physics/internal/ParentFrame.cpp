#include "engine/physics/internal/ParentFrame.h"

#include "engine/core/Transform.h"

namespace engine::phys {
namespace {
float SafeInverse(float s) { return s != 0.0f ? 1.0f / s : 0.0f; }
}  // namespace

void ParentFrame::Take(Chain& chain, const Transform* parent) {
  chain.parent = parent;
  chain.identity = true;
  chain.depth = 0;
  chain.memberCount = 0;
  chain.allMembers = true;
  int depth = 0;
  for (const Transform* t = parent; t; t = t->parent()) {
    if (t->localPosition != Vec3{} || t->localRotation != Quat{} || t->localScale != Vec3{1, 1, 1}) {
      chain.identity = false;
    }
    if (depth < kMaxDepth) {
      chain.members[static_cast<std::size_t>(depth)] = t;
      chain.memberCount = depth + 1;
    } else {
      chain.allMembers = false;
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
}

bool ParentFrame::Chain::Contains(const Transform* t) const {
  for (int i = 0; i < memberCount; ++i) {
    if (members[static_cast<std::size_t>(i)] == t) return true;
  }
  return !allMembers;
}

void ParentFrame::ForgetChainsThrough(const Transform& t) {
  for (int i = 0; i < used_;) {
    if (!chains_[static_cast<std::size_t>(i)].Contains(&t)) {
      ++i;
      continue;
    }
    // The last kept chain takes its slot.
    chains_[static_cast<std::size_t>(i)] = chains_[static_cast<std::size_t>(used_ - 1)];
    --used_;
  }
}

ParentFrame::Chain& ParentFrame::ChainOf(const Transform* parent) {
  for (int i = 0; i < used_; ++i) {
    if (chains_[static_cast<std::size_t>(i)].parent == parent) return chains_[static_cast<std::size_t>(i)];
  }
  int slot = used_;
  if (used_ < kParents) {
    ++used_;
  } else {
    slot = next_;
    next_ = (next_ + 1) % kParents;
  }
  Chain& chain = chains_[static_cast<std::size_t>(slot)];
  Take(chain, parent);
  return chain;
}

void ParentFrame::Write(Transform& t, Vec3 position, Quat rotation) {
  const Chain& chain = ChainOf(t.parent());
  if (chain.identity) {
    t.localPosition = position;
    t.localRotation = rotation;
  } else if (chain.depth == 0) {
    t.SetPosition(position);
    t.SetRotation(rotation);
  } else {
    Vec3 local = position;
    for (int i = 0; i < chain.depth; ++i) {
      const Level& level = chain.levels[static_cast<std::size_t>(i)];
      local = Vec3::Scale(level.inverseRotation * (local - level.position), level.inverseScale);
    }
    t.localPosition = local;
    t.localRotation = chain.inverseRotation * rotation;
  }
  if (t.childCount() > 0) ForgetChainsThrough(t);
}

}  // namespace engine::phys
