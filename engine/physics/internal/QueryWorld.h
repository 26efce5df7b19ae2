#pragma once
// engine/physics/internal/QueryWorld: the objects only queries can meet, in a collision world
// of their own that is never stepped.
//
// An object whose layer meets no layer in the collision matrix makes no pair, so no contact
// and no trigger event: the step has nothing to do with it but move it (a tap shape riding on
// a gold laser costs the library a box update and its own pose bookkeeping every step, and us
// a pose walk). Standalone colliders on such a layer, and kinematic bodies, live here instead;
// their poses are read from their Transforms just before a query that may see them. Dynamic
// bodies stay in the stepped world whatever their layer: gravity still moves them.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::phys {

struct BodyRecord;
struct ColliderRecord;

class QueryWorld {
 public:
  // The stepped world's dispatcher and its pairings of shapes, so that a query meets an object
  // here exactly as it would there.
  QueryWorld(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config);
  QueryWorld(const QueryWorld&) = delete;
  QueryWorld& operator=(const QueryWorld&) = delete;
  ~QueryWorld();

  btCollisionWorld& world() { return *world_; }

  // The record's object is placed where its record says (its pose is already set).
  void Add(ColliderRecord& record, int group);
  void Remove(ColliderRecord& record);
  void Add(BodyRecord& body, int group);
  void Remove(BodyRecord& body);
  const std::vector<ColliderRecord*>& colliders() const { return colliders_; }
  const std::vector<BodyRecord*>& bodies() const { return bodies_; }
  void Reserve(std::size_t objects);

  // Whether an object here is on one of the layers; those that are take their Transforms'
  // poses now, and queries see the stepped world's settings.
  bool Prepare(uint32_t layerMask, const btDispatcherInfo& stepped);

 private:
  void Refresh(ColliderRecord& record);
  void Refresh(BodyRecord& body);

  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> noPairs_;
  std::unique_ptr<btCollisionWorld> world_;
  std::vector<ColliderRecord*> colliders_;
  std::vector<BodyRecord*> bodies_;
};

}  // namespace engine::phys
