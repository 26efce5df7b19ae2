#pragma once
// engine/physics/internal/PairFilter: which pairs of objects the broadphase keeps.
//
// The layer matrix is also written into every object's collision group and mask, because
// Bullet's sweeps (continuous collision detection, queries) read those and not this filter.
// On top of the matrix, a pair is kept only if it can matter: two solids need a dynamic body
// among them, a trigger needs something moving with a Rigidbody on one side, and an object
// never pairs with itself.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <cstdint>

namespace engine::phys {

class PairFilter : public btOverlapFilterCallback {
 public:
  PairFilter();

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

  void SetIgnored(int layerA, int layerB, bool ignore);
  bool IsIgnored(int layerA, int layerB) const;
  static int GroupOf(int layer) { return static_cast<int>(1u << layer); }
  int MaskOf(int layer) const { return static_cast<int>(rows_[static_cast<std::size_t>(layer)]); }

 private:
  std::array<uint32_t, 32> rows_;  // bit j of row i: layers i and j collide
};

}  // namespace engine::phys
