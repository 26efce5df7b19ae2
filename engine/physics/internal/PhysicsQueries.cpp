/*
 * Answers rays, sphere overlaps and sphere casts by running Bullet's own tests through callbacks
 * that filter by layer and trigger and turn each hit into an engine collider. Every query calls
 * PrepareForQuery before testing, then tests the stepped world, and tests the query world as well
 * when that call returned true. Overlaps and casts share one probe sphere, which PlaceProbe must
 * set up before it is used. They also take a fresh stamp, which both worlds' tests compare with
 * the one on each collider record, so a collider appears once in the results.
 */
#include "engine/physics/internal/PhysicsQueries.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ColliderRecord.h"

#include <algorithm>
#include <cmath>

namespace engine::phys {
namespace {

// An object without a ProxyInfo is refused, so whatever passes here has one for the result code to
// read. The layer is a bit position in the mask: layer 3 tests bit value 8, so it must stay within
// 0 to 31.
bool Accepts(const btBroadphaseProxy* proxy, uint32_t layerMask, bool includeTriggers) {
  const ProxyInfo* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!info) return false;
  if (!(layerMask & (1u << info->layer))) return false;
  return includeTriggers || !info->isTrigger();
}

// Infinity and finite values above the cap both give the cap: 25000 becomes 10000, while 50 stays
// 50. Callers deal with zero, negative and NaN distances themselves before they call this.
float Distance(float maxDistance) {
  return std::isfinite(maxDistance) ? std::min(maxDistance, PhysicsQueries::kMaxDistance) : PhysicsQueries::kMaxDistance;
}

// Leaves the choice of the nearest hit to Bullet's base class and adds only the child index, which
// the base does not keep. Bullet reports a hit only when it is no farther than the closest so far,
// so the index stored last belongs to the hit the base ends up holding.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), includeTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, layerMask, includeTriggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound body this is the child hit.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  uint32_t layerMask;
  bool includeTriggers;
  int childIndex = -1;
};

// Collects the owners of the colliders that the probe touches. Bullet calls addSingleResult once
// per contact point, so the stamp on the record is what keeps a collider with several points from
// being listed twice.
struct SphereContacts : btCollisionWorld::ContactResultCallback {
  SphereContacts(const btCollisionObject* p, uint32_t mask, bool triggers, uint32_t s, std::vector<Collider*>& out)
      : probe(p), layerMask(mask), includeTriggers(triggers), stamp(s), results(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, layerMask, includeTriggers); }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // The probe can arrive as either of the two objects, so the other object and its child index
    // have to be picked from the same side.
    const bool firstIsProbe = w0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
    const ProxyInfo* info = InfoOf(other->getCollisionObject());
    ColliderRecord* record = info ? ColliderAt(*info, firstIsProbe ? index1 : index0) : nullptr;
    if (record && record->owner && record->queryStamp != stamp) {
      record->queryStamp = stamp;
      results.push_back(record->owner);
    }
    return 0;
  }
  const btCollisionObject* probe;
  uint32_t layerMask;
  bool includeTriggers;
  uint32_t stamp;
  std::vector<Collider*>& results;
};

// Gathers one hit for each collider along a sweep. The results vector may already hold entries
// written under the same stamp, and queryIndex on the record says where a collider's entry sits,
// so the vector must not be reordered until the sweeps are done.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
  SweepHits(uint32_t mask, bool triggers, uint32_t s, float length, std::vector<RaycastHit>& out)
      : layerMask(mask), includeTriggers(triggers), stamp(s), distance(length), results(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, layerMask, includeTriggers); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const ProxyInfo* info = InfoOf(result.m_hitCollisionObject);
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* record = info ? ColliderAt(*info, child) : nullptr;
    if (!record || !record->owner) return 1;
    // Despite its name, the field already holds a world normal when normalInWorldSpace is set;
    // otherwise the hit object's rotation has to be applied.
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.length2() > 0) normal.normalize();
    RaycastHit hit;
    hit.collider = record->owner;
    hit.rigidbody = record->owner->attachedRigidbody();
    hit.point = FromBt(result.m_hitPointLocal);  // Bullet fills it in world space
    hit.normal = FromBt(normal);
    // The fraction runs from 0 to 1 along the sweep, so 0.25 of an 8 unit sweep is a distance of
    // 2.
    hit.distance = result.m_hitFraction * distance;
    // A collider that overlapped the sphere at its start already carries this stamp with distance
    // 0. No sweep hit can be smaller than that, so its entry survives.
    if (record->queryStamp != stamp) {
      record->queryStamp = stamp;
      record->queryIndex = static_cast<int>(results.size());
      results.push_back(hit);
    } else if (hit.distance < results[static_cast<std::size_t>(record->queryIndex)].distance) {
      // A mesh or compound reports each part it meets: keep the first.
      results[static_cast<std::size_t>(record->queryIndex)] = hit;
    }
    // Never narrowed: every collider on the way is wanted, not only the nearest.
    return 1;
  }
  uint32_t layerMask;
  bool includeTriggers;
  uint32_t stamp;
  float distance;
  std::vector<RaycastHit>& results;
};

}  // namespace

PhysicsQueries::PhysicsQueries(BulletWorld& world) : world_(world), probeShape_(1.0f) {
  probe_.setCollisionShape(&probeShape_);
}

// Resizes the one kept sphere in place and moves it. A zero or negative radius becomes 0.0001, so
// the shape never degenerates.
void PhysicsQueries::PlaceProbe(Vec3 center, float radius) {
  probeShape_.setUnscaledRadius(std::max(radius, 1e-4f));
  btTransform xf;
  xf.setIdentity();
  xf.setOrigin(ToBt(center));
  probe_.setWorldTransform(xf);
}

bool PhysicsQueries::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                             bool includeTriggers, RaycastHit& hit) {
  const Vec3 dir = direction.Normalized();
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones. On this and every other false return, hit is left untouched.
  if (dir == Vec3{} || !(maxDistance > 0.0f)) return false;
  const bool queryWorldToo = world_.PrepareForQuery(layerMask);
  const float length = Distance(maxDistance);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  ClosestRay ray(from, to, layerMask, includeTriggers);
  // The same callback in both worlds: the second only takes a hit nearer than the first's.
  world_.dynamics().rayTest(from, to, ray);
  if (queryWorldToo) world_.queryWorld().world().rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  const ProxyInfo* info = InfoOf(ray.m_collisionObject);
  ColliderRecord* record = info ? ColliderAt(*info, ray.childIndex) : nullptr;
  if (!record || !record->owner) return false;
  btVector3 normal = ray.m_hitNormalWorld;
  if (normal.length2() > 0) normal.normalize();
  hit.collider = record->owner;
  hit.rigidbody = record->owner->attachedRigidbody();
  hit.point = FromBt(ray.m_hitPointWorld);
  hit.normal = FromBt(normal);
  // The direction has unit length, so the fraction of the cast length is the distance: 0.5 of a 20
  // unit ray gives 10.
  hit.distance = ray.m_closestHitFraction * length;
  return true;
}

int PhysicsQueries::OverlapSphere(Vec3 center, float radius, uint32_t layerMask, bool includeTriggers,
                                  std::vector<Collider*>& results) {
  results.clear();
  const bool queryWorldToo = world_.PrepareForQuery(layerMask);
  PlaceProbe(center, radius);
  // One callback, and so one stamp, serves both worlds, and the results of the second are appended
  // to those of the first.
  SphereContacts contacts(&probe_, layerMask, includeTriggers, ++stamp_, results);
  world_.dynamics().contactTest(&probe_, contacts);
  if (queryWorldToo) world_.queryWorld().world().contactTest(&probe_, contacts);
  return static_cast<int>(results.size());
}

// Works in two passes, first the overlaps at the origin and then the sweep, and merges them into
// one list sorted by distance. A zero direction returns nothing, while a distance that is not
// above zero still reports the overlaps.
int PhysicsQueries::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t layerMask,
                                  bool includeTriggers, std::vector<RaycastHit>& results) {
  results.clear();
  const Vec3 dir = direction.Normalized();
  if (dir == Vec3{}) return 0;
  const float length = maxDistance > 0.0f ? Distance(maxDistance) : 0.0f;
  const bool queryWorldToo = world_.PrepareForQuery(layerMask);
  btCollisionWorld* queryWorld = queryWorldToo ? &world_.queryWorld().world() : nullptr;

  // What the sphere overlaps where it starts: a sweep would not report it reliably.
  PlaceProbe(origin, radius);
  overlaps_.clear();
  // Shared by the overlap pass and the sweep, which is how the sweep recognises colliders that are
  // already listed.
  const uint32_t stamp = ++stamp_;
  SphereContacts contacts(&probe_, layerMask, includeTriggers, stamp, overlaps_);
  world_.dynamics().contactTest(&probe_, contacts);
  if (queryWorld) queryWorld->contactTest(&probe_, contacts);
  for (Collider* collider : overlaps_) {
    ColliderRecord& record = *collider->record_;
    // Must be set for each overlap, because the sweep sees the stamp and goes straight to results
    // at this index.
    record.queryIndex = static_cast<int>(results.size());
    RaycastHit hit;
    hit.collider = collider;
    hit.rigidbody = collider->attachedRigidbody();
    hit.point = collider->ClosestPoint(origin);
    // There is no travel yet to take a surface normal from, so the hit faces back along the cast.
    hit.normal = -dir;
    hit.distance = 0.0f;
    results.push_back(hit);
  }

  if (length > 0.0f) {
    btTransform from, to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(ToBt(origin));
    to.setOrigin(ToBt(origin + dir * length));
    // The sweep uses the probe's shape with the radius PlaceProbe gave it above.
    SweepHits sweep(layerMask, includeTriggers, stamp, length, results);
    world_.dynamics().convexSweepTest(&probeShape_, from, to, sweep);
    if (queryWorld) queryWorld->convexSweepTest(&probeShape_, from, to, sweep);
  }
  // Overlaps all tie at distance 0, so the record id settles their order and the result does not
  // depend on the order Bullet reported them in. Sorting makes the queryIndex values stale, so it
  // has to come last.
  std::sort(results.begin(), results.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->record_->id < b.collider->record_->id;
  });
  return static_cast<int>(results.size());
}

}  // namespace engine::phys
