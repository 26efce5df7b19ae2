/*
 * Copies the local pose of a transform and its ancestors, and later compares that copy level by
 * level, walking up the same chain.
 */
#include "engine/physics/internal/PoseWatch.h"

#include "engine/core/Transform.h"

namespace engine::phys {

void PoseWatch::Capture(const Transform& t) {
  int depth = 0;
  for (const Transform* level = &t; level; level = level->parent()) {
    // A ninth level drops the whole capture, since a partial one could miss a change higher up.
    if (depth == kMaxDepth) {
      depth_ = 0;
      return;
    }
    levels_[static_cast<std::size_t>(depth++)] = {level, level->localPosition, level->localRotation, level->localScale};
  }
  depth_ = depth;
}

bool PoseWatch::Unchanged(const Transform& t) const {
  if (depth_ == 0) return false;
  const Transform* level = &t;
  for (int i = 0; i < depth_; ++i, level = level->parent()) {
    const Level& kept = levels_[static_cast<std::size_t>(i)];
    // Comparing the pointer first catches a re-parented chain, and stops the walk before a null
    // level is read.
    if (level != kept.transform || level->localPosition != kept.position || level->localRotation != kept.rotation ||
        level->localScale != kept.scale) {
      return false;
    }
  }
  return level == nullptr;  // no new ancestor above the captured ones
}

}  // namespace engine::phys
