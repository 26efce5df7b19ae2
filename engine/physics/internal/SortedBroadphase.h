#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::phys {

// The sort-and-sweep broadphase, with rays and sweeps shown only the objects whose boxes meet
// the box around their whole path, and every entry's box kept from the start. It keeps no tree for rays (one would be refreshed at every
// move, which is what the sort saves), and without one the library's own walk hands every
// object of the world to every ray and every fast body's sweep, each then cast against it in
// full: a crowded machine's step cost ten times as much.
class SortedBroadphase : public bt32BitAxisSweep3 {
 public:
  SortedBroadphase(const btVector3& worldMin, const btVector3& worldMax, unsigned int mostObjects);

  // The library's sort keeps a new entry's box only in its sorted ends; its own box, which
  // rays, sweeps and box searches read, would stay whatever the handle last held until the
  // object's first move (a board never moves).
  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  // Hands over the objects whose boxes meet the path's box in the order of their boxes' right
  // ends, as the whole walk along the sorted ends would, but walks only the ends near the path.
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;

 private:
  unsigned int IndexOf(const btBroadphaseProxy* proxy) const;
  void Classify(unsigned int handle);
  void Forget(unsigned int handle);
  void WalkAll(const btVector3& low, const btVector3& high, btBroadphaseRayCallback& callback);
  void WalkNear(const btVector3& low, const btVector3& high, btBroadphaseRayCallback& callback);

  // Boxes at most this wide along the sort's axis (in its steps) are found by walking the ends
  // near the path; the few wider ones (walls, long boards, a box not on a number) are kept here.
  unsigned long long narrow_width_;
  std::vector<unsigned int> wide_;
  std::vector<int> wide_place_;  // by handle: its place in wide_, or -1
  std::vector<Handle*> wide_hits_;
};

}  // namespace engine::phys
