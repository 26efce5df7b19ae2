#include "engine/physics/internal/SortedBroadphase.h"

#include <algorithm>
#include <cmath>

namespace engine::phys {

namespace {
// A ball, even a fast one, a peg or a short board is narrower than this; a wall, a floor or a
// long board is wider.
constexpr btScalar kNarrowMetres = 2.0f;
}  // namespace

SortedBroadphase::SortedBroadphase(const btVector3& worldMin, const btVector3& worldMax, unsigned int mostObjects)
    : bt32BitAxisSweep3(worldMin, worldMax, mostObjects, nullptr, /*disableRaycastAccelerator=*/true) {
  for (int axis = 0; axis < kWalkedAxes; ++axis) {
    wide_[axis].narrowWidth = static_cast<unsigned long long>(kNarrowMetres * m_quantize[axis]) + 1;
    wide_[axis].handles.reserve(m_maxHandles);
    wide_[axis].place.assign(m_maxHandles, -1);
  }
  hits_.reserve(m_maxHandles);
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
  for (int axis = 0; axis < kWalkedAxes; ++axis) {
    WideBoxes& wide = wide_[axis];
    const long long width = static_cast<long long>(m_pEdges[axis][handle->m_maxEdges[axis]].m_pos) -
                            static_cast<long long>(m_pEdges[axis][handle->m_minEdges[axis]].m_pos);
    const bool onNumbers = !std::isnan(handle->m_aabbMin[axis]) && !std::isnan(handle->m_aabbMax[axis]);
    const bool isWide = !onNumbers || width > static_cast<long long>(wide.narrowWidth);
    if (isWide && wide.place[index] < 0) {
      wide.place[index] = static_cast<int>(wide.handles.size());
      wide.handles.push_back(index);
    } else if (!isWide) {
      Unlist(wide, index);
    }
  }
}

void SortedBroadphase::Forget(unsigned int index) {
  for (WideBoxes& wide : wide_) Unlist(wide, index);
}

void SortedBroadphase::Unlist(WideBoxes& wide, unsigned int index) {
  const int place = wide.place[index];
  if (place < 0) return;
  wide.handles[static_cast<std::size_t>(place)] = wide.handles.back();
  wide.place[wide.handles.back()] = place;
  wide.handles.pop_back();
  wide.place[index] = -1;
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
  bool onNumbers = true;
  for (int axis = 0; axis < kWalkedAxes; ++axis) onNumbers = onNumbers && !std::isnan(low[axis]) && !std::isnan(high[axis]);
  if (onNumbers) {
    WalkNear(low, high, callback);
  } else {
    WalkAll(low, high, callback);
  }
}

void SortedBroadphase::WalkAll(const btVector3& low, const btVector3& high, btBroadphaseRayCallback& callback) {
  for (unsigned int i = 1; i < m_numHandles * 2 + 1; ++i) {
    const Edge& edge = m_pEdges[0][i];
    if (!edge.IsMax()) continue;
    Handle* handle = getHandle(edge.m_handle);
    if (TestAabbAgainstAabb2(low, high, handle->m_aabbMin, handle->m_aabbMax)) callback.process(handle);
  }
}

// Quantizing keeps order, so along any axis a box whose upper side is below the path's has its
// upper end below where the path's lower side lands, and a narrow box whose upper end lies more
// than the narrow width beyond where the path's upper side lands starts beyond the path. What
// the walk and the wide boxes meet is handed over in the order of the first axis's upper ends.
void SortedBroadphase::WalkNear(const btVector3& low, const btVector3& high, btBroadphaseRayCallback& callback) {
  unsigned int lowEnds[3], highEnds[3];
  quantize(lowEnds, low, 1);
  quantize(highEnds, high, 0);
  const unsigned int end = m_numHandles * 2 + 1;
  const Edge* first[kWalkedAxes];
  const Edge* last[kWalkedAxes];
  int axis = 0;
  for (int a = 0; a < kWalkedAxes; ++a) {
    const Edge* edges = m_pEdges[a];
    const unsigned long long reach = highEnds[a] + wide_[a].narrowWidth;
    first[a] = std::lower_bound(edges + 1, edges + end, lowEnds[a],
                                [](const Edge& edge, unsigned int pos) { return edge.m_pos < pos; });
    last[a] = std::upper_bound(first[a], edges + end, reach,
                               [](unsigned long long limit, const Edge& edge) { return limit < edge.m_pos; });
    const auto cost = [&](int b) { return (last[b] - first[b]) + static_cast<long>(wide_[b].handles.size()); };
    if (cost(a) < cost(axis)) axis = a;
  }

  hits_.clear();
  const WideBoxes& wide = wide_[axis];
  for (const unsigned int index : wide.handles) {
    Handle* handle = getHandle(index);
    if (TestAabbAgainstAabb2(low, high, handle->m_aabbMin, handle->m_aabbMax)) hits_.push_back(handle);
  }
  for (const Edge* edge = first[axis]; edge != last[axis]; ++edge) {
    if (!edge->IsMax() || wide.place[edge->m_handle] >= 0) continue;
    Handle* handle = getHandle(edge->m_handle);
    if (TestAabbAgainstAabb2(low, high, handle->m_aabbMin, handle->m_aabbMax)) hits_.push_back(handle);
  }
  std::sort(hits_.begin(), hits_.end(), [](const Handle* a, const Handle* b) { return a->m_maxEdges[0] < b->m_maxEdges[0]; });
  for (Handle* handle : hits_) callback.process(handle);
}

}  // namespace engine::phys
