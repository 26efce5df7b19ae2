#include "engine/physics/internal/SortedBroadphase.h"

#include <algorithm>
#include <cmath>

namespace engine::phys {

namespace {
constexpr int kAxis = 0;
// A ball, a peg or a short board is narrower than this; a wall or a long board is wider.
constexpr btScalar kNarrowMetres = 0.5f;
}  // namespace

SortedBroadphase::SortedBroadphase(const btVector3& worldMin, const btVector3& worldMax, unsigned int mostObjects)
    : bt32BitAxisSweep3(worldMin, worldMax, mostObjects, nullptr, /*disableRaycastAccelerator=*/true),
      narrow_width_(static_cast<unsigned long long>(kNarrowMetres * m_quantize[kAxis]) + 1),
      wide_place_(m_maxHandles, -1) {
  wide_.reserve(m_maxHandles);
  wide_hits_.reserve(m_maxHandles);
}

btBroadphaseProxy* SortedBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
  btBroadphaseProxy* proxy = bt32BitAxisSweep3::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                            collisionFilterMask, dispatcher);
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  Classify(IndexOf(proxy));
  return proxy;
}

void SortedBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  Forget(IndexOf(proxy));
  bt32BitAxisSweep3::destroyProxy(proxy, dispatcher);
}

void SortedBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                               btDispatcher* dispatcher) {
  bt32BitAxisSweep3::setAabb(proxy, aabbMin, aabbMax, dispatcher);
  Classify(IndexOf(proxy));
}

unsigned int SortedBroadphase::IndexOf(const btBroadphaseProxy* proxy) const {
  return static_cast<unsigned int>(static_cast<const Handle*>(proxy) - m_pHandles);
}

// The walk near a path trusts a narrow box's ends to stand where its box's sides quantize to;
// a side that is not a number quantizes to nothing in particular, so such a box is kept aside.
void SortedBroadphase::Classify(unsigned int index) {
  const Handle* handle = getHandle(index);
  const long long width = static_cast<long long>(m_pEdges[kAxis][handle->m_maxEdges[kAxis]].m_pos) -
                          static_cast<long long>(m_pEdges[kAxis][handle->m_minEdges[kAxis]].m_pos);
  const bool onNumbers = !std::isnan(handle->m_aabbMin[kAxis]) && !std::isnan(handle->m_aabbMax[kAxis]);
  const bool wide = !onNumbers || width > static_cast<long long>(narrow_width_);
  if (wide == (wide_place_[index] >= 0)) return;
  if (wide) {
    wide_place_[index] = static_cast<int>(wide_.size());
    wide_.push_back(index);
  } else {
    Forget(index);
  }
}

void SortedBroadphase::Forget(unsigned int index) {
  const int place = wide_place_[index];
  if (place < 0) return;
  wide_[static_cast<std::size_t>(place)] = wide_.back();
  wide_place_[wide_.back()] = place;
  wide_.pop_back();
  wide_place_[index] = -1;
}

void SortedBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                               const btVector3& aabbMin, const btVector3& aabbMax) {
  // aabbMin and aabbMax are the swept shape's box about its centre (zero for a ray).
  btVector3 low = from, high = from;
  low.setMin(to);
  high.setMax(to);
  low += aabbMin;
  high += aabbMax;
  // A path whose side is not a number meets every box on that side.
  if (std::isnan(low[kAxis]) || std::isnan(high[kAxis])) {
    WalkAll(low, high, callback);
  } else {
    WalkNear(low, high, callback);
  }
}

void SortedBroadphase::WalkAll(const btVector3& low, const btVector3& high, btBroadphaseRayCallback& callback) {
  for (unsigned int i = 1; i < m_numHandles * 2 + 1; ++i) {
    const Edge& edge = m_pEdges[kAxis][i];
    if (!edge.IsMax()) continue;
    Handle* handle = getHandle(edge.m_handle);
    if (TestAabbAgainstAabb2(low, high, handle->m_aabbMin, handle->m_aabbMax)) callback.process(handle);
  }
}

// Quantizing keeps order, so a box whose right side is left of the path's has its right end
// left of where the path's left side lands, and a narrow box whose right end lies more than the
// narrow width beyond where the path's right side lands starts right of the path. The wide
// boxes the path meets join the walk at their right ends' places.
void SortedBroadphase::WalkNear(const btVector3& low, const btVector3& high, btBroadphaseRayCallback& callback) {
  wide_hits_.clear();
  for (const unsigned int index : wide_) {
    Handle* handle = getHandle(index);
    if (TestAabbAgainstAabb2(low, high, handle->m_aabbMin, handle->m_aabbMax)) wide_hits_.push_back(handle);
  }
  std::sort(wide_hits_.begin(), wide_hits_.end(),
            [](const Handle* a, const Handle* b) { return a->m_maxEdges[kAxis] < b->m_maxEdges[kAxis]; });

  unsigned int lowEnds[3], highEnds[3];
  quantize(lowEnds, low, 1);
  quantize(highEnds, high, 0);
  const unsigned long long last = highEnds[kAxis] + narrow_width_;
  const Edge* edges = m_pEdges[kAxis];
  const unsigned int end = m_numHandles * 2 + 1;
  const Edge* first = std::lower_bound(edges + 1, edges + end, lowEnds[kAxis],
                                       [](const Edge& edge, unsigned int pos) { return edge.m_pos < pos; });
  std::size_t wideNext = 0;
  for (unsigned int i = static_cast<unsigned int>(first - edges); i < end && edges[i].m_pos <= last; ++i) {
    const Edge& edge = edges[i];
    if (!edge.IsMax() || wide_place_[edge.m_handle] >= 0) continue;
    while (wideNext < wide_hits_.size() && wide_hits_[wideNext]->m_maxEdges[kAxis] < i) {
      callback.process(wide_hits_[wideNext++]);
    }
    Handle* handle = getHandle(edge.m_handle);
    if (TestAabbAgainstAabb2(low, high, handle->m_aabbMin, handle->m_aabbMax)) callback.process(handle);
  }
  while (wideNext < wide_hits_.size()) callback.process(wide_hits_[wideNext++]);
}

}  // namespace engine::phys
