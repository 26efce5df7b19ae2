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
  // ends along the first axis, as the whole walk along those sorted ends would, but walks only
  // the ends near the path, along whichever of the first two axes has fewer of them there.
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;

 private:
  static constexpr int kWalkedAxes = 2;  // the machines stand in the plane of the first two

  // Boxes at most `narrowWidth` wide along an axis (in the sort's steps) are found by walking
  // that axis's ends near the path; the few wider ones (walls, floors, long boards, a box whose
  // side is not a number) are kept aside and tested on their own.
  struct WideBoxes {
    unsigned long long narrowWidth = 0;
    std::vector<unsigned int> handles;
    std::vector<int> place;  // by handle: its place in `handles`, or -1
  };

  unsigned int IndexOf(const btBroadphaseProxy* proxy) const;
  void Classify(unsigned int handle);
  void Forget(unsigned int handle);
  static void Unlist(WideBoxes& wide, unsigned int handle);
  void WalkAll(const btVector3& low, const btVector3& high, btBroadphaseRayCallback& callback);
  void WalkNear(const btVector3& low, const btVector3& high, btBroadphaseRayCallback& callback);

  WideBoxes wide_[kWalkedAxes];
  std::vector<Handle*> hits_;
};

}  // namespace engine::phys
