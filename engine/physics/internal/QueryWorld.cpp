/*
 * Keeps colliders and kinematic bodies in a separate Bullet collision world and brings their poses
 * up to date on demand. Add and Remove keep the Bullet world and the matching record list in step.
 * Prepare must run before a query: it refreshes the objects on the wanted layers and tells the
 * caller whether this world is worth testing.
 */
#include "engine/physics/internal/QueryWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/IndexedList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderRecord.h"

namespace engine::phys {
namespace {
// Nothing here pairs with anything: the broadphase need not even ask.
struct NoPairs : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return false; }
};
}  // namespace

QueryWorld::QueryWorld(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config)
    : broadphase_(std::make_unique<btDbvtBroadphase>()), noPairs_(std::make_unique<NoPairs>()) {
  // Pairs are looked for only when the world is stepped, which this one never is.
  broadphase_->m_deferedcollide = true;
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(noPairs_.get());
  world_ = std::make_unique<btCollisionWorld>(&dispatcher, broadphase_.get(), &config);
}

// The records own the Bullet objects, so these are taken out while the world and its broadphase
// still exist, which also clears their broadphase handles.
QueryWorld::~QueryWorld() {
  for (ColliderRecord* r : colliders_) world_->removeCollisionObject(r->standalone.get());
  for (BodyRecord* b : bodies_) world_->removeCollisionObject(b->body.get());
}

void QueryWorld::Add(ColliderRecord& r, int group) {
  // A mask of 0 pairs the object with nothing. Queries still find it, because their callbacks
  // decide by layer instead of by group and mask.
  world_->addCollisionObject(r.standalone.get(), group, 0);
  AppendIndexed(colliders_, r, &ColliderRecord::listIndex);
}

void QueryWorld::Remove(ColliderRecord& r) {
  world_->removeCollisionObject(r.standalone.get());
  RemoveIndexed(colliders_, r, &ColliderRecord::listIndex);
}

void QueryWorld::Add(BodyRecord& b, int group) {
  // The body's pose is already set, so taking the stamp now lets the first Prepare skip it unless
  // its Transform changes in between.
  b.poseStamp = b.object->transform().worldStamp();
  world_->addCollisionObject(b.body.get(), group, 0);
  AppendIndexed(bodies_, b, &BodyRecord::listIndex);
}

void QueryWorld::Remove(BodyRecord& b) {
  world_->removeCollisionObject(b.body.get());
  RemoveIndexed(bodies_, b, &BodyRecord::listIndex);
}

void QueryWorld::Reserve(std::size_t objects) {
  const auto n = static_cast<int>(objects);
  if (world_->getCollisionObjectArray().capacity() < n) world_->getCollisionObjectArray().reserve(n);
  if (colliders_.capacity() < objects) colliders_.reserve(objects);
  if (bodies_.capacity() < objects) bodies_.reserve(objects);
}

bool QueryWorld::Prepare(uint32_t layerMask, const btDispatcherInfo& stepped) {
  bool any = false;
  for (ColliderRecord* r : colliders_) {
    // Objects off the wanted layers keep their old pose and stamp, and catch up when a later query
    // asks for their layer.
    if (!(layerMask & (1u << r->placedLayer))) continue;
    any = true;
    Refresh(*r);
  }
  for (BodyRecord* b : bodies_) {
    if (!(layerMask & (1u << b->proxy.layer))) continue;
    any = true;
    Refresh(*b);
  }
  if (any) world_->getDispatchInfo() = stepped;
  return any;
}

void QueryWorld::Refresh(ColliderRecord& r) {
  const Transform& t = r.object->transform();
  const uint64_t stamp = t.worldStamp();
  // The stamp is the cheap test: an equal one means the world pose need not be worked out at all.
  if (stamp == r.poseStamp) return;
  r.poseStamp = stamp;
  Vec3 position, centre;
  Quat rotation;
  const Vec3 localCentre = r.owner->center();
  t.GetWorldPose(position, rotation, &localCentre, &centre);
  // A new stamp does not prove a new pose, since values may have been written back unchanged. The
  // Bullet update is then skipped, and the stored stamp spares the next query this work.
  if (position == r.lastPosition && rotation == r.lastRotation) return;
  r.standalone->setWorldTransform(ToBt(centre, rotation));
  r.lastPosition = position;
  r.lastRotation = rotation;
  // This world is never stepped, so nothing else would move the box, and a query would look for
  // the object at its old place.
  world_->updateSingleAabb(r.standalone.get());
}

void QueryWorld::Refresh(BodyRecord& b) {
  const Transform& t = b.object->transform();
  const uint64_t stamp = t.worldStamp();
  if (stamp == b.poseStamp) return;
  b.poseStamp = stamp;
  Vec3 position;
  Quat rotation;
  t.GetWorldPose(position, rotation);
  if (position == b.lastWorldPosition && rotation == b.lastWorldRotation) return;
  // Bullet gets the point from CentreAt, while the Transform's own position is what is kept for
  // the next comparison.
  b.body->setWorldTransform(ToBt(b.CentreAt(position, rotation), rotation));
  b.lastWorldPosition = position;
  b.lastWorldRotation = rotation;
  world_->updateSingleAabb(b.body.get());
}

}  // namespace engine::phys
