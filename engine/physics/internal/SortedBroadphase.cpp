#include "engine/physics/internal/SortedBroadphase.h"

namespace engine::phys {

SortedBroadphase::SortedBroadphase(const btVector3& worldMin, const btVector3& worldMax, unsigned int mostObjects)
    : bt32BitAxisSweep3(worldMin, worldMax, mostObjects, nullptr, /*disableRaycastAccelerator=*/true) {}

btBroadphaseProxy* SortedBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
  btBroadphaseProxy* proxy = bt32BitAxisSweep3::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                            collisionFilterMask, dispatcher);
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  return proxy;
}

void SortedBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                               const btVector3& aabbMin, const btVector3& aabbMax) {
  // aabbMin and aabbMax are the swept shape's box about its centre (zero for a ray).
  btVector3 low = from, high = from;
  low.setMin(to);
  high.setMax(to);
  low += aabbMin;
  high += aabbMax;
  constexpr int kAxis = 0;
  for (unsigned int i = 1; i < m_numHandles * 2 + 1; ++i) {
    const Edge& edge = m_pEdges[kAxis][i];
    if (!edge.IsMax()) continue;
    Handle* handle = getHandle(edge.m_handle);
    if (TestAabbAgainstAabb2(low, high, handle->m_aabbMin, handle->m_aabbMax)) callback.process(handle);
  }
}

}  // namespace engine::phys
