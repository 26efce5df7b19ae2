/*
 * Finds the collider record behind a Bullet object, either directly or through its body's
 * children.
 */
#include "engine/physics/internal/ProxyInfo.h"

#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/ColliderRecord.h"

namespace engine::phys {

ColliderRecord* ColliderAt(const ProxyInfo& info, int childIndex) {
  if (info.collider) return info.collider;
  if (!info.body || info.body->children.empty()) return nullptr;
  const auto& children = info.body->children;
  // An index that names no child, such as -1, falls back to the first one.
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= children.size()) return children[0];
  return children[static_cast<std::size_t>(childIndex)];
}

}  // namespace engine::phys
