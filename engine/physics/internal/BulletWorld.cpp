#include "engine/physics/internal/BulletWorld.h"

#include <chrono>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/core/GameObject.h"
#include "engine/core/IndexedList.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/BodySetup.h"
#include "engine/physics/internal/BulletAllocator.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderRecord.h"
#include "engine/physics/internal/EventDispatcher.h"
#include "engine/physics/internal/ParentFrame.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/physics/internal/SteppedWorld.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <string>

namespace engine::phys {
namespace {

// Below these speeds (m/s, rad/s) for two seconds a body falls asleep. Bullet's defaults (0.8
// and 1.0) would freeze a ball rolling slowly along a flat chute.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.2f;

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getRestitution() + b->getRestitution());
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getFriction() + b->getFriction());
}

int LayerOf(const GameObject& object) {
  // Read for every body every step: within range, as nearly always, one comparison.
  const int layer = object.layer;
  if (static_cast<unsigned>(layer) <= 31u) return layer;
  return layer < 0 ? 0 : 31;
}

struct SteppingGuard {
  bool& flag;
  explicit SteppingGuard(bool& f) : flag(f) { flag = true; }
  ~SteppingGuard() { flag = false; }
};

}  // namespace

// ---------------------------------------------------------------- set-up and teardown

namespace {
// The solver sizes some of its working lists to each island exactly as it comes (its solver
// bodies, the order of its contacts and frictions, its kinematic bodies' table): every island
// larger than any before would reach the heap in the middle of play, long after the level
// loaded. Room for two contacts an object is more than a machine's busiest island takes.
class RoomySolver : public btSequentialImpulseConstraintSolver {
 public:
  void Reserve(int objects) {
    const int contacts = 2 * objects;
    m_tmpSolverBodyPool.reserve(objects + 1);
    m_kinematicBodyUniqueIdToSolverBodyTable.reserve(objects);
    m_tmpSolverContactConstraintPool.reserve(contacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(contacts);
    m_orderTmpConstraintPool.reserve(contacts);
    m_orderFrictionConstraintPool.reserve(contacts);
  }
};

// The broadphase's pair cache doubles its tables when a new pair finds them full, and offers no
// way to size them: a machine whose busiest moment comes minutes into play would reach the heap
// then. Stand-in pairs, added and removed while the level loads, grow the tables to `pairs`
// (the stand-ins' ids are far above any real object's, so they never meet a real pair).
void MakeRoomForPairs(btOverlappingPairCache& cache, btOverlapFilterCallback* filter, int pairs, btDispatcher* dispatcher) {
  if (cache.getOverlappingPairArray().capacity() >= pairs) return;
  std::vector<btBroadphaseProxy> standIns(static_cast<std::size_t>(pairs) + 1);
  int id = 1 << 30;
  for (btBroadphaseProxy& p : standIns) {
    p.m_uniqueId = id++;
    p.m_collisionFilterGroup = -1;
    p.m_collisionFilterMask = -1;
  }
  cache.setOverlapFilterCallback(nullptr);  // ours would ask the stand-ins for an object
  for (std::size_t i = 1; i < standIns.size(); ++i) cache.addOverlappingPair(&standIns[0], &standIns[i]);
  for (std::size_t i = standIns.size() - 1; i >= 1; --i) cache.removeOverlappingPair(&standIns[0], &standIns[i], dispatcher);
  cache.setOverlapFilterCallback(filter);
}

// Offers the pair cache a pair of one object with each it is shown; the cache's filter decides.
class PairOffer : public btBroadphaseAabbCallback {
 public:
  PairOffer(btBroadphaseProxy& self, btOverlappingPairCache& cache) : self_(self), cache_(cache) {}
  bool process(const btBroadphaseProxy* other) override {
    if (other != &self_) cache_.addOverlappingPair(&self_, const_cast<btBroadphaseProxy*>(other));
    return true;
  }

 private:
  btBroadphaseProxy& self_;
  btOverlappingPairCache& cache_;
};

template <class T>
void Reserve(std::vector<T>& v, std::size_t n) {
  if (n > v.capacity()) v.reserve(std::max(n, 2 * v.capacity()));
}
}  // namespace

BulletWorld::BulletWorld() : dampingStep_(Time::fixedDeltaTime()) {
  BulletAllocator::Install();
  // Process-wide in Bullet; averaging is what PhysicsMaterial promises.
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gCalculateCombinedFrictionCallback = &AverageFriction;
  BodySetup::EmptyShape();
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  // Balls against boards are the commonest pair: the closed-form sphere-box test is far
  // cheaper than the general convex one.
  sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_->m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
  broadphase_ = SteppedWorld::MakeBroadphase();
  solver_ = std::make_unique<RoomySolver>();
  dynamics_ = std::make_unique<SteppedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  dynamics_->setGravity(ToBt(gravity_));
  dynamics_->getSolverInfo().m_numIterations = PhysicsWorld::kDefaultSolverIterations;
  // Static objects never move without us knowing (a move makes them kinematic), so only
  // active objects need their broadphase boxes refreshed each step.
  dynamics_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  queryWorld_ = std::make_unique<QueryWorld>(*dispatcher_, *config_);
}

BulletWorld::~BulletWorld() {
  // Components normally release themselves first (scenes unload before modules go); whatever
  // is left is taken out of Bullet before Bullet goes.
  for (auto& r : colliderRecords_) {
    if (r->inWorld) RemoveStandalone(*r);
    if (r->owner) {
      r->owner->record_ = nullptr;
      r->owner->physics_ = nullptr;
    }
  }
  for (auto& b : bodyRecords_) {
    if (b->inWorld) RemoveBody(*b);
    if (b->owner) {
      b->owner->record_ = nullptr;
      b->owner->physics_ = nullptr;
    }
  }
  bodyRecords_.clear();
  colliderRecords_.clear();
  queryWorld_.reset();
  dynamics_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  config_.reset();
}

void BulletWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(ToBt(gravity));
  // Bullet updates awake bodies only; sleeping and pooled ones need it too.
  for (auto& b : bodyRecords_) {
    BodySetup::ApplyMotion(*b, gravity_, dampingStep_);
    if (b->inWorld) b->body->activate(true);
  }
}

int BulletWorld::solverIterations() const { return dynamics_->getSolverInfo().m_numIterations; }

void BulletWorld::SetSolverIterations(int iterations) {
  constexpr int kMost = 255;
  const int kept = std::clamp(iterations, 1, kMost);
  if (kept != iterations) {
    log::Warning("solver iterations " + std::to_string(iterations) + " are out of 1.." + std::to_string(kMost) +
                 "; " + std::to_string(kept) + " are used");
  }
  dynamics_->getSolverInfo().m_numIterations = kept;
}

void BulletWorld::SetLayerCollisionIgnored(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    log::Error("IgnoreLayerCollision: layers are 0..31");
    return;
  }
  if (filter_.IsIgnored(layerA, layerB) == ignore) return;
  filter_.SetIgnored(layerA, layerB, ignore);
  matrixDirty_ = true;
}

bool BulletWorld::IsLayerCollisionIgnored(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return filter_.IsIgnored(layerA, layerB);
}

// ---------------------------------------------------------------- the step

void BulletWorld::Step(float dt) {
  const auto stepStart = std::chrono::steady_clock::now();
  struct StepTimer {
    std::chrono::steady_clock::time_point start;
    int64_t& total;
    ~StepTimer() {
      total += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    }
  } stepTimer{stepStart, stepNanos_};
  if (stepping_) {
    log::Error("PhysicsWorld::Step called from a physics callback; ignored");
    return;
  }
  if (dt <= 0.0f) return;
  SteppingGuard guard(stepping_);
  if (dt != dampingStep_) {
    dampingStep_ = dt;
    for (auto& b : bodyRecords_) BodySetup::ApplyMotion(*b, gravity_, dampingStep_);
  }
  CheckForChanges();
  Flush();
  PushPoses();
  // A variable step of exactly dt: one internal step, no interpolation.
  const auto bareStart = std::chrono::steady_clock::now();
  dynamics_->stepSimulation(dt, 0, dt);
  bareStepNanos_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - bareStart).count();
  PullPoses();
  boundsStale_ = true;
  ++steps_;
  tracker_.Update(*dispatcher_);
  EventDispatcher::Dispatch(tracker_);
}

btCollisionObject* BulletWorld::ObjectOf(Collider& collider) {
  ColliderRecord* r = collider.record_;
  if (!r || !r->active) return nullptr;
  if (r->hosted) return r->body && r->body->inWorld ? r->body->body.get() : nullptr;
  return r->inWorld ? r->standalone.get() : nullptr;
}

bool BulletWorld::InQueryWorld(const Collider& collider) {
  const ColliderRecord* r = collider.record_;
  return r && (r->hosted ? r->body && r->body->queryOnly : r->queryOnly);
}

bool BulletWorld::WantsQueryWorld(const BodyRecord& b) const {
  return b.owner->isKinematic() && QueryOnlyLayer(LayerOf(*b.object));
}

bool BulletWorld::SetCollisionIgnored(Collider& a, Collider& b, bool ignore) {
  btCollisionObject* first = ObjectOf(a);
  btCollisionObject* second = ObjectOf(b);
  if (!first || !second || first == second) return false;
  // The dispatcher asks both objects before every narrow-phase test and every swept test, so
  // a pair switched off here neither touches nor stops a fast body's sweep.
  first->setIgnoreCollisionCheck(second, ignore);
  second->setIgnoreCollisionCheck(first, ignore);
  // Pairs are made in the stepped world only.
  if (ignore && !InQueryWorld(a) && !InQueryWorld(b) && first->getBroadphaseHandle() && second->getBroadphaseHandle()) {
    // The pair's contact points of this step go with it, so nothing stale is read as a touch.
    broadphase_->getOverlappingPairCache()->removeOverlappingPair(first->getBroadphaseHandle(),
                                                                 second->getBroadphaseHandle(), dispatcher_.get());
  }
  return true;
}

bool BulletWorld::PrepareForQuery(uint32_t layerMask) {
  Flush();
  if (boundsStale_) {
    // The boxes were last computed before the step moved the bodies.
    dynamics_->updateAabbs();
    boundsStale_ = false;
  }
  if (queryWorld_->colliders().empty() && queryWorld_->bodies().empty()) return false;
  if (CheckQueryOnly(layerMask)) Flush();
  return queryWorld_->Prepare(layerMask, dynamics_->getDispatchInfo());
}

bool BulletWorld::CheckQueryOnly(uint32_t layerMask) {
  // A layer changed since the step, or a rescale the query would see: placed anew first.
  bool changed = false;
  for (ColliderRecord* q : queryWorld_->colliders()) {
    const GameObject& object = *q->object;
    const bool seen = layerMask & (1u << q->placedLayer);
    if (LayerOf(object) != q->placedLayer) {
      Queue(*q);
      changed = true;
    } else if (seen && object.transform().worldStamp() != q->poseStamp && object.transform().lossyScale() != q->lastScale) {
      q->shapeDirty = true;
      Queue(*q);
      changed = true;
    }
  }
  for (BodyRecord* q : queryWorld_->bodies()) {
    const GameObject& object = *q->object;
    const bool rescaled = (layerMask & (1u << q->proxy.layer)) && object.transform().localScale != q->localScaleBuilt;
    if (rescaled) QueueCollidersOf(object);
    if (rescaled || LayerOf(object) != q->proxy.layer) {
      QueueBody(*q);
      changed = true;
    }
  }
  return changed;
}

void BulletWorld::CheckForChanges() {
  for (BodyRecord* b : bodies_) {
    const GameObject& object = *b->object;
    // Nothing local written since the step wrote the pose back: not rescaled either.
    const Transform& t = object.transform();
    const bool rescaled = t.localStamp() != b->writtenStamp && t.localScale != b->localScaleBuilt;
    if (rescaled) QueueCollidersOf(object);
    if (rescaled || LayerOf(object) != b->proxy.layer) QueueBody(*b);
  }
  // Most colliders of a machine never move: while nothing they hang from was written, their
  // poses are not even compared.
  const uint64_t moves = Transform::watchedMoves();
  const bool stillMayHaveMoved = moves != watchedMovesSeen_;
  watchedMovesSeen_ = moves;
  for (ColliderRecord* s : stillMayHaveMoved ? standalone_ : movers_) CheckStandalone(*s);
  // Those only queries see are moved when a query looks, but a new layer may make them pair.
  for (ColliderRecord* q : queryWorld_->colliders()) {
    if (LayerOf(*q->object) != q->placedLayer) Queue(*q);
  }
  for (BodyRecord* q : queryWorld_->bodies()) {
    if (LayerOf(*q->object) != q->proxy.layer) QueueBody(*q);
  }
}

void BulletWorld::CheckStandalone(ColliderRecord& s) {
  const GameObject& object = *s.object;
  if (LayerOf(object) != s.placedLayer) {
    Queue(s);
    return;
  }
  if (object.transform().worldStamp() == s.poseStamp) return;
  if (!s.poseMayHaveChanged) posesToPush_.push_back(&s);
  s.poseMayHaveChanged = true;
  if (object.transform().lossyScale() != s.lastScale) {
    s.shapeDirty = true;
    Queue(s);
  }
}

void BulletWorld::PushPoses() {
  // Placing a collider again since the check takes its pose anew and clears the mark.
  for (ColliderRecord* s : posesToPush_) {
    if (!s->poseMayHaveChanged || !s->inWorld) continue;
    s->poseMayHaveChanged = false;
    const Transform& t = s->object->transform();
    s->poseStamp = t.worldStamp();
    Vec3 position, centre;
    Quat rotation;
    const Vec3 localCentre = s->owner->center();
    t.GetWorldPose(position, rotation, &localCentre, &centre);
    if (position == s->lastPosition && rotation == s->lastRotation) continue;
    if (!s->standalone->isKinematicObject()) Promote(*s);
    // The interpolation pose still holds the previous one: Bullet derives the velocity of
    // the move from the two, and that is what pushes the bodies it touches.
    s->standalone->setWorldTransform(ToBt(centre, rotation));
    s->standalone->activate(true);
    s->lastPosition = position;
    s->lastRotation = rotation;
  }
  posesToPush_.clear();
  for (BodyRecord* b : bodies_) {
    const Transform& t = b->object->transform();
    btRigidBody& body = *b->body;
    if (b->kinematic) {
      const bool moving = b->hasMovePosition || b->hasMoveRotation;
      Vec3 position;
      Quat rotation;
      if (moving) {
        position = b->hasMovePosition ? b->movePosition : b->lastWorldPosition;
        rotation = b->hasMoveRotation ? b->moveRotation : b->lastWorldRotation;
      } else {
        t.GetWorldPose(position, rotation);
      }
      if (position == b->lastWorldPosition && rotation == b->lastWorldRotation) continue;
      body.setWorldTransform(ToBt(b->CentreAt(position, rotation), rotation));
      body.activate(true);
      b->lastWorldPosition = position;
      b->lastWorldRotation = rotation;
      continue;
    }
    if (t.localStamp() != b->writtenStamp &&
        (t.localPosition != b->writtenPosition || t.localRotation != b->writtenRotation)) {
      // Game code moved the object: a teleport, velocity kept.
      Vec3 position;
      Quat rotation;
      t.GetWorldPose(position, rotation);
      body.setCenterOfMassTransform(ToBt(b->CentreAt(position, rotation), rotation));
      body.activate(true);
      b->writtenPosition = t.localPosition;
      b->writtenRotation = t.localRotation;
    }
    b->writtenStamp = t.localStamp();
    b->velocityBeforeStep = FromBt(body.getLinearVelocity());
    b->activeBeforeStep = body.isActive();
  }
}

void BulletWorld::PullPoses() {
  // A kinematic body only queries see is where its Transform is: a move is that Transform's.
  for (BodyRecord* b : queryWorld_->bodies()) {
    if (!b->hasMovePosition && !b->hasMoveRotation) continue;
    Transform& t = b->object->transform();
    if (b->hasMovePosition) t.SetPosition(b->movePosition);
    if (b->hasMoveRotation) t.SetRotation(b->moveRotation);
    b->hasMovePosition = b->hasMoveRotation = false;
  }
  // Bodies mostly hang under one parent (the balls): its part of the arithmetic is done once.
  pullFrame_.Recheck();
  for (BodyRecord* b : bodies_) {
    Transform& t = b->object->transform();
    if (b->kinematic) {
      if (!b->hasMovePosition && !b->hasMoveRotation) continue;
      t.SetPosition(b->lastWorldPosition);
      t.SetRotation(b->lastWorldRotation);
      pullFrame_.Recheck();
      b->hasMovePosition = b->hasMoveRotation = false;
      // Read back, so that rounding through a parent does not look like a move next step.
      b->lastWorldPosition = t.position();
      b->lastWorldRotation = t.rotation();
      continue;
    }
    const btRigidBody& body = *b->body;
    if (!b->activeBeforeStep && !body.isActive()) continue;  // asleep throughout: not moved
    const btTransform& xf = body.getWorldTransform();
    const Quat rotation = FromBt(xf.getRotation());
    const Vec3 position = b->OriginAt(FromBt(xf.getOrigin()), rotation);
    pullFrame_.Write(t, position, rotation);
    b->writtenPosition = t.localPosition;
    b->writtenRotation = t.localRotation;
    b->writtenStamp = t.localStamp();
  }
}

// ---------------------------------------------------------------- colliders

ColliderRecord& BulletWorld::RecordFor(Collider& collider) {
  if (collider.record_) return *collider.record_;
  ColliderRecord* r = nullptr;
  if (!freeColliderRecords_.empty()) {
    r = freeColliderRecords_.back();
    freeColliderRecords_.pop_back();
    r->Reset();
  } else {
    colliderRecords_.push_back(std::make_unique<ColliderRecord>());
    r = colliderRecords_.back().get();
  }
  r->owner = &collider;
  r->object = &collider.gameObject();
  r->id = nextId_++;
  collider.record_ = r;
  recordsGrew_ = true;
  return *r;
}

void BulletWorld::EnableCollider(Collider& collider) {
  ColliderRecord& r = RecordFor(collider);
  if (r.active) return;
  r.active = true;
  Queue(r);
}

void BulletWorld::DisableCollider(Collider& collider) {
  ColliderRecord* r = collider.record_;
  if (!r || !r->active) return;
  r->active = false;
  ++r->generation;  // pairs recorded with it are over
  if (r->inWorld) RemoveStandalone(*r);
  Unhost(*r);
}

void BulletWorld::DestroyCollider(Collider& collider) {
  DisableCollider(collider);
  ColliderRecord* r = collider.record_;
  if (!r) return;
  if (r->queued) std::erase(dirtyColliders_, r);
  r->standalone.reset();
  r->shape.reset();
  r->meshArray.reset();
  r->owner = nullptr;
  r->object = nullptr;
  ++r->generation;
  ++r->incarnation;
  collider.record_ = nullptr;
  freeColliderRecords_.push_back(r);
}

void BulletWorld::ColliderChanged(Collider& collider, Change change) {
  ColliderRecord* r = collider.record_;
  if (!r) return;
  switch (change) {
    case Change::Shape: r->shapeDirty = true; break;
    case Change::Trigger: break;
    case Change::Material: ApplyMaterial(*r); return;
  }
  if (r->active) Queue(*r);
}

void BulletWorld::Queue(ColliderRecord& record) {
  if (record.queued) return;
  record.queued = true;
  dirtyColliders_.push_back(&record);
}

void BulletWorld::QueueBody(BodyRecord& body) {
  if (body.queued) return;
  body.queued = true;
  dirtyBodies_.push_back(&body);
}

void BulletWorld::QueueCollidersOf(const GameObject& object) {
  for (const auto& component : object.components()) {
    auto* collider = ComponentCast<Collider>(component.get());
    if (collider && collider->record_ && collider->record_->active) Queue(*collider->record_);
  }
}

BodyRecord* BulletWorld::LiveBodyOn(const GameObject& object) const {
  for (const auto& component : object.components()) {
    auto* rb = ComponentCast<Rigidbody>(component.get());
    if (rb && rb->record_ && rb->record_->active) return rb->record_;
  }
  return nullptr;
}

bool BulletWorld::ParentHasLiveBody(const GameObject& object) const {
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    if (LiveBodyOn(t->gameObject())) return true;
  }
  return false;
}

void BulletWorld::Flush() {
  if (recordsGrew_) ReserveForRecords();
  if (matrixDirty_) Refile();
  // Colliders first: where they go decides which bodies need rebuilding.
  for (std::size_t i = 0; i < dirtyColliders_.size(); ++i) {
    ColliderRecord* r = dirtyColliders_[i];
    r->queued = false;
    if (r->active && r->owner) Place(*r);
  }
  dirtyColliders_.clear();
  for (std::size_t i = 0; i < dirtyBodies_.size(); ++i) {
    BodyRecord* b = dirtyBodies_[i];
    b->queued = false;
    if (b->active) RebuildBody(*b);
  }
  dirtyBodies_.clear();
}

void BulletWorld::ReserveForRecords() {
  // A record's first entry into the query world (its broadphase proxy, tree nodes), and the
  // first time it stands on its own (its object), take blocks from the physics library, and room
  // in the lists: kept ready now, while the level loads, so that steady play allocates nothing
  // when a pooled ball is used for the first time or more of them are out than ever before. The
  // stepped world's broadphase made all its entries with it; which world an object outside both
  // will enter is not known, so the tree's blocks are kept for all of them.
  recordsGrew_ = false;
  std::size_t colliders = 0, withoutObject = 0;
  for (const auto& r : colliderRecords_) {
    if (!r->owner) continue;
    ++colliders;
    if (!r->standalone) ++withoutObject;
  }
  const std::size_t bodies = bodyRecords_.size();
  const std::size_t outside = bodies - bodies_.size() - queryWorld_->bodies().size() + colliders - standalone_.size() -
                              queryWorld_->colliders().size();
  constexpr std::size_t kMargin = 16;  // tree nodes change hands when objects move between trees
  const std::size_t proxies = outside + kMargin, nodes = 2 * outside + kMargin;
  const std::size_t proxyBlock = BulletAllocator::BlockSize(sizeof(btDbvtProxy));
  const std::size_t nodeBlock = BulletAllocator::BlockSize(sizeof(btDbvtNode));
  const std::size_t objectBlock = BulletAllocator::BlockSize(sizeof(btRigidBody));
  BulletAllocator::KeepSpare(sizeof(btDbvtProxy), proxies + (proxyBlock == nodeBlock ? nodes : 0) +
                                                      (proxyBlock == objectBlock ? withoutObject : 0));
  if (nodeBlock != proxyBlock) {
    BulletAllocator::KeepSpare(sizeof(btDbvtNode), nodes + (nodeBlock == objectBlock ? withoutObject : 0));
  }
  if (objectBlock != proxyBlock && objectBlock != nodeBlock) BulletAllocator::KeepSpare(sizeof(btRigidBody), withoutObject);
  static_cast<SteppedWorld&>(*dynamics_).Reserve(static_cast<int>(bodies + colliders));
  static_cast<RoomySolver&>(*solver_).Reserve(static_cast<int>(bodies + colliders));
  // Boxes meet a little before their shapes touch, so pairs outnumber contacts; four an object
  // is more than a machine's busiest moment holds.
  MakeRoomForPairs(*broadphase_->getOverlappingPairCache(), &filter_, 4 * static_cast<int>(bodies + colliders), dispatcher_.get());
  queryWorld_->Reserve(bodies + colliders);
  // Pairs somebody hears: a body rarely touches or stands in more than four things at once.
  tracker_.Reserve(4 * bodies + kMargin);
  Reserve(bodies_, bodies);
  Reserve(dirtyBodies_, bodies);
  Reserve(standalone_, colliders);
  Reserve(movers_, colliders);
  Reserve(posesToPush_, colliders);
  Reserve(dirtyColliders_, colliders);
}

void BulletWorld::Refile() {
  // Group and mask are read when an object enters the broadphase, and pairs already made stay:
  // every object goes out and in again.
  // Those whose layer now meets none, or meets one again, change worlds: they are placed anew
  // by the flush that follows.
  matrixDirty_ = false;
  changingWorlds_.clear();
  bodiesChangingWorlds_.clear();
  for (ColliderRecord* s : standalone_) {
    if (QueryOnlyLayer(s->placedLayer)) {
      changingWorlds_.push_back(s);
      continue;
    }
    dynamics_->removeRigidBody(s->standalone.get());
    dynamics_->addRigidBody(s->standalone.get(), PairFilter::GroupOf(s->placedLayer), filter_.MaskOf(s->placedLayer));
  }
  for (ColliderRecord* q : queryWorld_->colliders()) {
    if (!QueryOnlyLayer(q->placedLayer)) changingWorlds_.push_back(q);
  }
  for (BodyRecord* b : bodies_) {
    if (WantsQueryWorld(*b)) {
      bodiesChangingWorlds_.push_back(b);
      continue;
    }
    dynamics_->removeRigidBody(b->body.get());
    dynamics_->addRigidBody(b->body.get(), PairFilter::GroupOf(b->proxy.layer), filter_.MaskOf(b->proxy.layer));
  }
  for (BodyRecord* q : queryWorld_->bodies()) {
    if (!WantsQueryWorld(*q)) bodiesChangingWorlds_.push_back(q);
  }
  for (ColliderRecord* r : changingWorlds_) {
    RemoveStandalone(*r);
    Queue(*r);
  }
  for (BodyRecord* b : bodiesChangingWorlds_) {
    RemoveBody(*b);
    QueueBody(*b);
  }
}

void BulletWorld::Place(ColliderRecord& r) {
  Collider& collider = *r.owner;
  const GameObject& object = collider.gameObject();
  BodyRecord* body = LiveBodyOn(object);
  const bool host = body && !collider.isTrigger();
  // Bullet cannot move a triangle mesh dynamically; its hull stands in.
  const bool forceConvex = host && !body->owner->isKinematic();
  const Vec3 scale = object.transform().lossyScale();
  bool rebuild = r.shapeDirty || !r.shape || scale != r.builtScale;
  if (collider.shape() == Collider::Shape::Mesh) {
    const auto& mesh = static_cast<const MeshCollider&>(collider);
    if (forceConvex && !mesh.convex() && !r.warnedAboutConcave) {
      r.warnedAboutConcave = true;
      log::Warning(collider.DescribeForLog() + ": a triangle mesh cannot move dynamically; its convex hull is used");
    }
    const bool wantHull = mesh.convex() || forceConvex;
    if (r.shape && !mesh.vertices().empty() && r.convexShape != wantHull) rebuild = true;
  }
  if (rebuild) BuildShape(r, scale, forceConvex);

  if (host) {
    if (r.inWorld) RemoveStandalone(r);
    if (r.hosted && r.body != body) Unhost(r);
    r.hosted = true;
    r.body = body;
    QueueBody(*body);
    return;
  }
  if (r.hosted) Unhost(r);
  r.body = body;  // a trigger follows its object's body; null for a static collider
  if (!body && ParentHasLiveBody(object)) {
    if (!r.warnedAboutParent) {
      r.warnedAboutParent = true;
      log::Warning(collider.DescribeForLog() +
                   ": colliders on children of a Rigidbody are not part of it; this one is left out");
    }
    if (r.inWorld) RemoveStandalone(r);
    return;
  }
  PlaceStandalone(r, collider.isTrigger() ? (body ? Role::BodyTrigger : Role::Trigger) : Role::Static);
}

void BulletWorld::BuildShape(ColliderRecord& r, Vec3 scale, bool forceConvex) {
  // Nothing in Bullet may still hold the old shape when it goes.
  if (r.inWorld) RemoveStandalone(r);
  if (r.hosted && r.body) {
    if (r.body->inWorld) RemoveBody(*r.body);
    QueueBody(*r.body);
  }
  ShapeFactory::Build(*r.owner, scale, forceConvex, r);
  r.shapeSerial = nextShapeSerial_++;
  if (r.standalone) r.standalone->setCollisionShape(r.shape.get());
}

void BulletWorld::Unhost(ColliderRecord& r) {
  if (r.hosted && r.body) {
    if (r.body->inWorld) RemoveBody(*r.body);
    QueueBody(*r.body);
  }
  r.hosted = false;
  r.body = nullptr;
}

void BulletWorld::PlaceStandalone(ColliderRecord& r, Role role) {
  Collider& collider = *r.owner;
  const GameObject& object = collider.gameObject();
  const int layer = LayerOf(object);
  const bool queryOnly = QueryOnlyLayer(layer);
  if (r.inWorld && r.proxy.role == role && r.placedLayer == layer && r.queryOnly == queryOnly &&
      r.standalone->getCollisionShape() == r.shape.get()) {
    ApplyMaterial(r);
    return;
  }
  if (r.inWorld) RemoveStandalone(r);
  if (!r.standalone) {
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, r.shape.get());
    r.standalone = std::make_unique<btRigidBody>(info);
  }
  btRigidBody& body = *r.standalone;
  body.setCollisionShape(r.shape.get());
  r.proxy = ProxyInfo{role, layer, &object, nullptr, &r};
  body.setUserPointer(&r.proxy);
  const bool kinematic = role == Role::BodyTrigger || r.moved;
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (r.proxy.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.setCollisionFlags(flags);
  ApplyMaterial(r);

  const Transform& t = collider.transform();
  const Vec3 position = t.position();
  const Quat rotation = t.rotation();
  const btTransform xf = ToBt(t.TransformPoint(collider.center()), rotation);
  body.setWorldTransform(xf);
  body.setInterpolationWorldTransform(xf);
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  r.lastPosition = position;
  r.lastRotation = rotation;
  r.lastScale = t.lossyScale();
  r.poseStamp = t.worldStamp();
  r.poseMayHaveChanged = false;
  r.placedLayer = layer;
  r.inWorld = true;
  r.queryOnly = queryOnly;
  if (queryOnly) {
    queryWorld_->Add(r, PairFilter::GroupOf(layer));
    return;
  }
  dynamics_->addRigidBody(&body, PairFilter::GroupOf(layer), filter_.MaskOf(layer));
  if (kinematic) body.activate(true);
  AppendIndexed(standalone_, r, &ColliderRecord::listIndex);
  Track(r);
}

void BulletWorld::Track(ColliderRecord& r) {
  if (r.proxy.role == Role::BodyTrigger || r.moved) {
    AppendIndexed(movers_, r, &ColliderRecord::moverIndex);
  } else {
    r.owner->transform().AddWatcher();
    r.watched = true;
  }
}

void BulletWorld::Untrack(ColliderRecord& r) {
  if (r.watched) {
    r.owner->transform().RemoveWatcher();
    r.watched = false;
  }
  if (r.moverIndex >= 0) RemoveIndexed(movers_, r, &ColliderRecord::moverIndex);
}

void BulletWorld::RemoveStandalone(ColliderRecord& r) {
  r.inWorld = false;
  if (r.queryOnly) {
    r.queryOnly = false;
    queryWorld_->Remove(r);
    return;
  }
  Untrack(r);
  dynamics_->removeRigidBody(r.standalone.get());
  RemoveIndexed(standalone_, r, &ColliderRecord::listIndex);
}

void BulletWorld::Promote(ColliderRecord& r) {
  // Bullet keeps static and moving objects in separate lists: out and in again, once.
  btRigidBody& body = *r.standalone;
  dynamics_->removeRigidBody(&body);
  body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
  dynamics_->addRigidBody(&body, PairFilter::GroupOf(r.placedLayer), filter_.MaskOf(r.placedLayer));
  Untrack(r);
  r.moved = true;
  Track(r);
}

void BulletWorld::ApplyMaterial(ColliderRecord& r) {
  if (!r.owner) return;
  const PhysicsMaterial& m = r.owner->material();
  if (r.standalone) {
    r.standalone->setFriction(m.friction);
    r.standalone->setRestitution(m.bounciness);
  }
  // A body has one surface: its first collider's.
  if (r.hosted && r.body && !r.body->children.empty() && r.body->children.front() == &r) {
    r.body->body->setFriction(m.friction);
    r.body->body->setRestitution(m.bounciness);
  }
}

// ---------------------------------------------------------------- rigidbodies

BodyRecord& BulletWorld::RecordFor(Rigidbody& rb) {
  if (rb.record_) return *rb.record_;
  auto record = std::make_unique<BodyRecord>();
  record->owner = &rb;
  record->object = &rb.gameObject();
  const float mass = rb.isKinematic_ ? 0.0f : std::max(rb.mass_, Rigidbody::kMinMass);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &BodySetup::EmptyShape(), btVector3(mass, mass, mass));
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  record->body = std::make_unique<btRigidBody>(info);
  rb.record_ = record.get();
  bodyRecords_.push_back(std::move(record));
  recordsGrew_ = true;
  return *rb.record_;
}

void BulletWorld::EnableRigidbody(Rigidbody& rb) {
  BodyRecord& b = RecordFor(rb);
  if (b.active) return;
  b.active = true;
  QueueBody(b);
  QueueCollidersOf(rb.gameObject());  // they may now be part of this body
}

void BulletWorld::DisableRigidbody(Rigidbody& rb) {
  BodyRecord* b = rb.record_;
  if (!b || !b->active) return;
  b->active = false;
  if (b->inWorld) RemoveBody(*b);
  btRigidBody& body = *b->body;
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
  b->hasMovePosition = b->hasMoveRotation = false;
  // Its colliders stay where they are until placed again: static, or gone with the object.
  for (const auto& component : rb.gameObject().components()) {
    auto* collider = ComponentCast<Collider>(component.get());
    if (!collider || !collider->record_ || collider->record_->body != b) continue;
    collider->record_->hosted = false;
    collider->record_->body = nullptr;
    if (collider->record_->active) Queue(*collider->record_);
  }
}

void BulletWorld::DestroyRigidbody(Rigidbody& rb) {
  DisableRigidbody(rb);
  BodyRecord* b = rb.record_;
  if (!b) return;
  if (b->queued) std::erase(dirtyBodies_, b);
  rb.record_ = nullptr;
  std::erase_if(bodyRecords_, [&](const auto& p) { return p.get() == b; });
}

void BulletWorld::RigidbodyRebuild(Rigidbody& rb) {
  BodyRecord* b = rb.record_;
  if (!b) return;
  b->shapeDirty = true;
  b->settingsDirty = true;
  if (!b->active) return;
  QueueBody(*b);
  QueueCollidersOf(rb.gameObject());  // a mesh may need its hull, or no longer
}

void BulletWorld::RigidbodySettingsChanged(Rigidbody& rb) {
  BodyRecord* b = rb.record_;
  if (!b) return;
  b->settingsDirty = true;
  if (!b->active) return;
  QueueBody(*b);
  QueueCollidersOf(rb.gameObject());  // a mesh may need its hull, or no longer
}

void BulletWorld::RigidbodyMotionChanged(Rigidbody& rb) {
  if (rb.record_) BodySetup::ApplyMotion(*rb.record_, gravity_, dampingStep_);
}

void BulletWorld::RebuildBody(BodyRecord& b) {
  const GameObject& object = b.owner->gameObject();
  scratchChildren_.clear();
  scratchSerials_.clear();
  for (const auto& component : object.components()) {
    auto* collider = ComponentCast<Collider>(component.get());
    if (!collider || !collider->record_) continue;
    ColliderRecord& r = *collider->record_;
    if (r.active && r.hosted && r.body == &b) {
      scratchChildren_.push_back(&r);
      scratchSerials_.push_back(r.shapeSerial);
    }
  }
  const bool shapeChanged = b.shapeDirty || scratchChildren_ != b.children || scratchSerials_ != b.childSerials ||
                            object.transform().localScale != b.localScaleBuilt;
  const bool sameEntry =
      !shapeChanged && b.inWorld && b.proxy.layer == LayerOf(object) && b.queryOnly == WantsQueryWorld(b);
  if (sameEntry && !b.settingsDirty) return;
  if (sameEntry) {
    ResettleBody(b);
    return;
  }
  if (b.inWorld) RemoveBody(b);
  if (shapeChanged || b.settingsDirty) {
    BodySetup::BuildShape(b, scratchChildren_, scratchSerials_);
    BodySetup::ApplySettings(b, gravity_, dampingStep_);
  }
  b.shapeDirty = false;
  b.settingsDirty = false;
  AddBody(b);
}

void BulletWorld::ResettleBody(BodyRecord& b) {
  // Out of the world and in again would cost the broadphase a new entry each time. The pairs
  // it had go, so that the filter judges them afresh for what the body now is.
  BodySetup::ApplySettings(b, gravity_, dampingStep_);
  b.settingsDirty = false;
  PlaceBody(b);
  if (b.queryOnly) {
    b.poseStamp = b.object->transform().worldStamp();
    queryWorld_->world().updateSingleAabb(b.body.get());
    return;
  }
  btBroadphaseProxy* handle = b.body->getBroadphaseHandle();
  if (handle) {
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(handle, dispatcher_.get());
    // The broadphase makes pairs only as box ends pass each other, and the filter turned down
    // those the body had before (a kinematic ball against a board): a ball let go from rest in a
    // hand would fall through a thin board first. Everything its box overlaps now is offered.
    btVector3 min, max;
    b.body->getCollisionShape()->getAabb(b.body->getWorldTransform(), min, max);
    const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    broadphase_->setAabb(handle, min - reach, max + reach, dispatcher_.get());
    PairOffer offer(*handle, *broadphase_->getOverlappingPairCache());
    broadphase_->aabbTest(min - reach, max + reach, offer);
  }
  b.body->activate(true);
}

void BulletWorld::PlaceBody(BodyRecord& b) {
  const Rigidbody& rb = *b.owner;
  const Transform& t = rb.transform();
  const GameObject& object = rb.gameObject();
  btRigidBody& body = *b.body;
  const Vec3 position = t.position();
  const Quat rotation = t.rotation();
  const btTransform xf = ToBt(b.CentreAt(position, rotation), rotation);
  if (b.kinematic) {
    body.setWorldTransform(xf);
    body.setInterpolationWorldTransform(xf);
  } else {
    body.setCenterOfMassTransform(xf);
  }
  b.writtenPosition = t.localPosition;
  b.writtenRotation = t.localRotation;
  b.writtenStamp = t.localStamp();
  b.lastWorldPosition = position;
  b.lastWorldRotation = rotation;
  b.proxy = ProxyInfo{b.kinematic ? Role::Kinematic : Role::Dynamic, LayerOf(object), &object, &b, nullptr};
  body.setUserPointer(&b.proxy);
}

void BulletWorld::AddBody(BodyRecord& b) {
  PlaceBody(b);
  btRigidBody& body = *b.body;
  const int layer = b.proxy.layer;
  b.inWorld = true;
  b.queryOnly = WantsQueryWorld(b);
  if (b.queryOnly) {
    queryWorld_->Add(b, PairFilter::GroupOf(layer));
    return;
  }
  dynamics_->addRigidBody(&body, PairFilter::GroupOf(layer), filter_.MaskOf(layer));
  body.activate(true);
  AppendIndexed(bodies_, b, &BodyRecord::listIndex);
}

void BulletWorld::RemoveBody(BodyRecord& b) {
  b.inWorld = false;
  if (b.queryOnly) {
    b.queryOnly = false;
    queryWorld_->Remove(b);
    return;
  }
  dynamics_->removeRigidBody(b.body.get());
  RemoveIndexed(bodies_, b, &BodyRecord::listIndex);
}

}  // namespace engine::phys
