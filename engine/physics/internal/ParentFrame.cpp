#include "engine/physics/internal/ParentFrame.h"

#include "engine/core/Transform.h"

namespace engine::phys {
namespace {
float SafeInverse(float s) { return s != 0.0f ? 1.0f / s : 0.0f; }
}  // namespace

void ParentFrame::Take(const Transform* parent) {
  parent_ = parent;
  taken_ = true;
  identity_ = true;
  depth_ = 0;
  int depth = 0;
  for (const Transform* t = parent; t; t = t->parent()) {
    if (t->localPosition != Vec3{} || t->localRotation != Quat{} || t->localScale != Vec3{1, 1, 1}) identity_ = false;
    ++depth;
  }
  if (identity_ || depth > kMaxDepth) return;
  depth_ = depth;
  int i = depth - 1;
  for (const Transform* t = parent; t; t = t->parent(), --i) {
    const Vec3 scale = t->localScale;
    levels_[static_cast<std::size_t>(i)] = {t->localPosition, t->localRotation.value().Inverse(),
                                            {SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)}};
  }
  inverseRotation_ = parent->rotation().Inverse();
}

void ParentFrame::Write(Transform& t, Vec3 position, Quat rotation) {
  if (!taken_ || t.parent() != parent_) Take(t.parent());
  if (identity_) {
    t.localPosition = position;
    t.localRotation = rotation;
    return;
  }
  if (depth_ == 0) {
    t.SetPosition(position);
    t.SetRotation(rotation);
    return;
  }
  Vec3 local = position;
  for (int i = 0; i < depth_; ++i) {
    const Level& level = levels_[static_cast<std::size_t>(i)];
    local = Vec3::Scale(level.inverseRotation * (local - level.position), level.inverseScale);
  }
  t.localPosition = local;
  t.localRotation = inverseRotation_ * rotation;
}

}  // namespace engine::phys
