#pragma once
// engine/physics/internal/BulletWorld: the Bullet world behind a PhysicsWorld, and the
// bookkeeping that ties colliders and rigidbodies to Bullet objects.
//
// Components report their lifecycle here. Leaving the world happens at once; entering it and
// rebuilding shapes are queued and done by Flush, before the next step or query, so that an
// object switched off and on in one frame (a pooled ball) costs one re-entry and no rebuild.
// Bullet objects and records are kept while their components exist, so that re-entry
// allocates nothing.
#include "engine/core/Math.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PairFilter.h"
#include "engine/physics/internal/ParentFrame.h"
#include "engine/physics/internal/ProxyInfo.h"
#include "engine/physics/internal/QueryWorld.h"
#include "engine/physics/internal/SortedBroadphase.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::phys {

struct BodyRecord;
struct ColliderRecord;

class BulletWorld {
 public:
  BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;
  ~BulletWorld();

  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  // Colliders on layers that meet no layer, and kinematic bodies on them: only queries see them.
  QueryWorld& queryWorld() { return *queryWorld_; }

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);
  int solverIterations() const;
  void SetSolverIterations(int iterations);
  void SetLayerCollisionIgnored(int layerA, int layerB, bool ignore);
  bool IsLayerCollisionIgnored(int layerA, int layerB) const;
  // Contact between two given colliders (a laser and the divider it passes through); false when
  // either is not in the world, so there is nothing to switch.
  bool SetCollisionIgnored(Collider& a, Collider& b, bool ignore);

  void Step(float dt);
  int64_t stepCount() const { return steps_; }
  // Time spent inside the physics library's own step, for benchmarks that compare the whole
  // frame with the bare library step of the same bodies at the same moments.
  int64_t bareStepNanos() const { return bareStepNanos_; }
  // Time spent in whole steps (poses in and out, events), for the same benchmarks.
  int64_t stepNanos() const { return stepNanos_; }
  // Puts what was enabled or changed in place, and brings broadphase boxes up to date; true
  // when the query world holds something on the layers, which must be searched too.
  bool PrepareForQuery(uint32_t layerMask);

  enum class Change { Shape, Trigger, Material };
  void EnableCollider(Collider& collider);
  void DisableCollider(Collider& collider);
  void DestroyCollider(Collider& collider);
  void ColliderChanged(Collider& collider, Change change);

  // Creates the body's record (at rest, out of the world) if it has none yet.
  BodyRecord& RecordFor(Rigidbody& rigidbody);
  void EnableRigidbody(Rigidbody& rigidbody);
  void DisableRigidbody(Rigidbody& rigidbody);
  void DestroyRigidbody(Rigidbody& rigidbody);
  // Centre of mass: the body's shape is rebuilt.
  void RigidbodyRebuild(Rigidbody& rigidbody);
  // Mass, kinematic flag, constraints, continuous detection: the body takes them where it is,
  // keeping its place in the broadphase (a dummy's catch and throw switch a ball every time).
  void RigidbodySettingsChanged(Rigidbody& rigidbody);
  // Drag and gravity: applied at once.
  void RigidbodyMotionChanged(Rigidbody& rigidbody);

 private:
  ColliderRecord& RecordFor(Collider& collider);
  btCollisionObject* ObjectOf(Collider& collider);
  static bool InQueryWorld(const Collider& collider);
  bool QueryOnlyLayer(int layer) const { return filter_.MaskOf(layer) == 0; }
  bool WantsQueryWorld(const BodyRecord& body) const;
  BodyRecord* LiveBodyOn(const GameObject& object) const;
  bool ParentHasLiveBody(const GameObject& object) const;
  void Queue(ColliderRecord& record);
  void QueueBody(BodyRecord& body);
  void QueueCollidersOf(const GameObject& object);

  void Flush();
  void ReserveForRecords();
  void Refile();
  void Place(ColliderRecord& record);
  void BuildShape(ColliderRecord& record, Vec3 scale, bool forceConvex);
  void PlaceStandalone(ColliderRecord& record, Role role);
  void RemoveStandalone(ColliderRecord& record);
  void Unhost(ColliderRecord& record);
  void Promote(ColliderRecord& record);
  void ApplyMaterial(ColliderRecord& record);

  void RebuildBody(BodyRecord& body);
  void AddBody(BodyRecord& body);
  void PlaceBody(BodyRecord& body);
  void ResettleBody(BodyRecord& body);
  void RemoveBody(BodyRecord& body);

  void CheckForChanges();
  bool CheckQueryOnly(uint32_t layerMask);
  void CheckStandalone(ColliderRecord& record);
  void Track(ColliderRecord& record);
  void Untrack(ColliderRecord& record);
  void PushPoses();
  void PullPoses();

  // Bullet, in the order it is built; torn down in reverse.
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<SortedBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<QueryWorld> queryWorld_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
  PairFilter filter_;
  ContactTracker tracker_;
  ParentFrame pullFrame_;  // kept from step to step: the balls' parents rarely move

  std::vector<std::unique_ptr<ColliderRecord>> colliderRecords_;  // every record, pooled
  std::vector<ColliderRecord*> freeColliderRecords_;
  std::vector<std::unique_ptr<BodyRecord>> bodyRecords_;
  std::vector<ColliderRecord*> standalone_;  // standalone colliders in the world
  // Of those, the ones that follow a body or have moved before: looked at every step. The
  // others are still, and looked at only when a transform they hang from was written.
  std::vector<ColliderRecord*> movers_;
  std::vector<ColliderRecord*> posesToPush_;
  uint64_t watchedMovesSeen_ = ~uint64_t{0};
  std::vector<BodyRecord*> bodies_;          // bodies in the world
  std::vector<ColliderRecord*> dirtyColliders_;
  std::vector<BodyRecord*> dirtyBodies_;
  std::vector<ColliderRecord*> scratchChildren_;
  std::vector<uint64_t> scratchSerials_;
  std::vector<ColliderRecord*> changingWorlds_;  // of a matrix change
  std::vector<BodyRecord*> bodiesChangingWorlds_;

  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  float dampingStep_;  // the step length drags were converted for
  uint32_t nextId_ = 1;
  uint64_t nextShapeSerial_ = 1;
  int64_t steps_ = 0;
  int64_t bareStepNanos_ = 0;
  int64_t stepNanos_ = 0;
  bool matrixDirty_ = false;
  bool recordsGrew_ = true;  // the room kept for records entering the world is looked at again
  bool boundsStale_ = false;
  bool stepping_ = false;
};

}  // namespace engine::phys
