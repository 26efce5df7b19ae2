/*
 * Keeps a symmetric layer matrix and decides which broadphase pairs survive: group and mask must
 * agree both ways before owners and roles are looked at.
 */
#include "engine/physics/internal/PairFilter.h"

#include "engine/physics/internal/ProxyInfo.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::phys {

PairFilter::PairFilter() { rows_.fill(0xFFFFFFFFu); }

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
      !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) {
    return false;
  }
  const ProxyInfo* a = InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const ProxyInfo* b = InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  // Without info on both sides, the group and mask test alone decides.
  if (!a || !b) return true;
  if (a->object == b->object) return false;
  if (a->isTrigger() || b->isTrigger()) return a->movesWithRigidbody() || b->movesWithRigidbody();
  return a->role == Role::Dynamic || b->role == Role::Dynamic;
}

void PairFilter::SetIgnored(int layerA, int layerB, bool ignore) {
  // Layers must be 0 to 31, as they index rows and shift bits. Ignoring 3 and 5 clears bit 5 of
  // row 3 and bit 3 of row 5.
  const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
  if (ignore) {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  } else {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  }
}

bool PairFilter::IsIgnored(int layerA, int layerB) const {
  return !(rows_[static_cast<std::size_t>(layerA)] & (1u << layerB));
}

}  // namespace engine::phys
