#pragma once
// engine/physics/internal/PhysicsQueries: rays, sphere overlaps and sphere casts on the Bullet
// world. One probe sphere is kept for all of them, and a stamp on each collider record marks
// "already reported in this query", so that a query allocates nothing beyond the caller's
// vector (and that only when it must grow).
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::phys {

class BulletWorld;

class PhysicsQueries {
 public:
  // Stands for an infinite cast distance; Bullet needs an end point.
  static constexpr float kMaxDistance = 10'000.0f;

  explicit PhysicsQueries(BulletWorld& world);

  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, bool includeTriggers,
               RaycastHit& hit);
  int OverlapSphere(Vec3 center, float radius, uint32_t layerMask, bool includeTriggers,
                    std::vector<Collider*>& results);
  int SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t layerMask,
                    bool includeTriggers, std::vector<RaycastHit>& results);

 private:
  void PlaceProbe(Vec3 center, float radius);

  BulletWorld& world_;
  btSphereShape probeShape_;
  btCollisionObject probe_;
  std::vector<Collider*> overlaps_;
  uint32_t stamp_ = 0;
};

}  // namespace engine::phys
