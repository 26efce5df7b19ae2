/*
 * Mirrors the game's rigid bodies into a stock Bullet world and times that world's steps for
 * comparison. After a frame in which the game stepped, the twins are brought to the game's state
 * and the stock world takes the same number of steps; loads and times add up until the report
 * averages them. A sync runs in a fixed order: layers, bodies, removal of twins whose body is
 * gone, then ignore lists, each part relying on the one before. Twins own their bodies but borrow
 * the game's collision shapes. The spare-block bookkeeping brackets this work so that the game's
 * allocation counts stay its own.
 */
#include "support/StockBulletTwin.h"

#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ProxyInfo.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace bench_support {
namespace {

using engine::phys::ProxyInfo;
using engine::phys::Role;

// With one bit per layer and role, 32 / 5 leaves room for 6 layers; a seventh would need 35 bits.
constexpr int kKinds = 5;  // the values of Role
constexpr int kBits = 32;  // the library's group and mask are ints

struct Kind {
  Role role;
  int layer;
  const void* object;  // the game object it belongs to: its parts are kept apart
};

// A body without ProxyInfo gets its role from Bullet's flags, layer 0, and its own address as
// owner, so it is not grouped with other bodies.
Kind KindOf(const btCollisionObject& body) {
  if (const ProxyInfo* info = engine::phys::InfoOf(&body)) return {info->role, info->layer, info->object};
  const Role role = body.isStaticObject() ? Role::Static : body.isKinematicObject() ? Role::Kinematic : Role::Dynamic;
  return {role, 0, &body};
}

// Our pair filter's rules, for two kinds of object whose layers meet.
bool KindsMeet(Role a, Role b) {
  // A pair with a trigger needs one side that moves with a rigidbody; without a trigger, one side
  // has to be Dynamic.
  const ProxyInfo first{a}, second{b};
  if (first.isTrigger() || second.isTrigger()) return first.movesWithRigidbody() || second.movesWithRigidbody();
  return a == Role::Dynamic || b == Role::Dynamic;
}

// Bullet stores zero as the inverse of an infinite mass or inertia, so zero maps to zero instead
// of dividing: 0.5 gives 2, 0 gives 0.
btScalar Inverse(btScalar x) { return x != btScalar(0) ? btScalar(1) / x : btScalar(0); }

// Everything of the game's body that the library's step reads, but its place in the broadphase.
void CopyState(const btRigidBody& game, btRigidBody& twin) {
  const btVector3 inverseInertia = game.getInvInertiaDiagLocal();
  // This has to precede the collision flags: setMassProps sets or clears the static flag by mass,
  // and a kinematic body of zero mass would otherwise end up marked static.
  twin.setMassProps(Inverse(game.getInvMass()),
                    btVector3(Inverse(inverseInertia.x()), Inverse(inverseInertia.y()), Inverse(inverseInertia.z())));
  twin.setCollisionFlags(game.getCollisionFlags());
  twin.setFlags(game.getFlags());
  twin.setLinearFactor(game.getLinearFactor());
  twin.setAngularFactor(game.getAngularFactor());
  twin.setFriction(game.getFriction());
  twin.setRollingFriction(game.getRollingFriction());
  twin.setSpinningFriction(game.getSpinningFriction());
  twin.setRestitution(game.getRestitution());
  twin.setDamping(game.getLinearDamping(), game.getAngularDamping());
  twin.setSleepingThresholds(game.getLinearSleepingThreshold(), game.getAngularSleepingThreshold());
  twin.setCcdMotionThreshold(game.getCcdMotionThreshold());
  twin.setCcdSweptSphereRadius(game.getCcdSweptSphereRadius());
  twin.setWorldTransform(game.getWorldTransform());
  twin.setInterpolationWorldTransform(game.getInterpolationWorldTransform());
  twin.setLinearVelocity(game.getLinearVelocity());
  twin.setAngularVelocity(game.getAngularVelocity());
  twin.setInterpolationLinearVelocity(game.getInterpolationLinearVelocity());
  twin.setInterpolationAngularVelocity(game.getInterpolationAngularVelocity());
  // Needs both the inertia and the world transform set above, as it rotates the local inverse
  // inertia into world axes.
  twin.updateInertiaTensor();
  // The forced form is needed because setActivationState leaves a body alone once its deactivation
  // or simulation is disabled.
  twin.forceActivationState(game.getActivationState());
  twin.setDeactivationTime(game.getDeactivationTime());
  // Entering the world gives a body the world's gravity: this comes after.
  twin.setGravity(game.getGravity());
}

int ChildrenOf(const btCollisionShape& shape) {
  return shape.isCompound() ? static_cast<const btCompoundShape&>(shape).getNumChildShapes() : 0;
}

}  // namespace

void StepLoad::Add(btDiscreteDynamicsWorld& world) {
  pairs += world.getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs();
  btDispatcher& dispatcher = *world.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    // Bullet can keep a manifold for a pair whose boxes overlap without touching, so just those
    // with a contact point count.
    manifolds += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0 ? 1 : 0;
  }
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) awake += !objects[i]->isStaticObject() && objects[i]->isActive() ? 1 : 0;
  ++steps;
}

StockBulletTwin::StockBulletTwin(engine::phys::BulletWorld& game)
    : game_(game), stock_(std::make_unique<StockBulletWorld>(game.dynamics().getGravity())), gameSteps_(game.stepCount()) {
  // One untimed step first: the stock world makes its pairs and contact points, as a world that
  // had been running would have them.
  Sync();
  Step(engine::Time::fixedDeltaTime());
  // The warm-up step's time and load are dropped so they don't enter the averages.
  stepNanos_ = 0;
  twinLoad_ = {};
  spares_.PutBack();
}

// The world holds plain pointers to the twins' bodies, so they leave it before they are freed.
// Noting before and putting back after covers the blocks freed here.
StockBulletTwin::~StockBulletTwin() {
  spares_.Note();
  for (auto& [game, twin] : twins_) stock_->world->removeRigidBody(twin.body.get());
  twins_.clear();
  stock_.reset();
  spares_.PutBack();
}

// A frame may hold no physics step or several. With two, the twins are synced once, to the state
// after the frame, and stepped twice from there; the game's load is then sampled once and the
// stock world's twice.
void StockBulletTwin::AfterFrame() {
  const int64_t steps = game_.stepCount() - gameSteps_;
  gameSteps_ = game_.stepCount();
  if (steps <= 0) return;
  spares_.Note();
  Sync();
  gameLoad_.Add(game_.dynamics());
  for (int64_t i = 0; i < steps; ++i) Step(engine::Time::fixedDeltaTime());
  spares_.PutBack();
}

void StockBulletTwin::Report(benchmark::State& state, long frames, double frameSeconds) const {
  if (frames == 0) return;
  const double stock = static_cast<double>(stepNanos_) * 1e-9;
  // Time is per frame, not per step: 3,000,000 ns over 60 frames reads as 50 us. The load counters
  // below are per step.
  state.counters["stock_us"] = stock / static_cast<double>(frames) * 1e6;
  state.counters["stock_ratio"] = stock > 0 ? frameSeconds / stock : 0;
  state.counters["game_pairs"] = gameLoad_.PerStep(gameLoad_.pairs);
  state.counters["twin_pairs"] = twinLoad_.PerStep(twinLoad_.pairs);
  state.counters["game_manifolds"] = gameLoad_.PerStep(gameLoad_.manifolds);
  state.counters["twin_manifolds"] = twinLoad_.PerStep(twinLoad_.manifolds);
  state.counters["game_awake"] = gameLoad_.PerStep(gameLoad_.awake);
  state.counters["twin_awake"] = twinLoad_.PerStep(twinLoad_.awake);
}

// Timed on its own, and kept out of line so that a profile shows the stock step by itself.
[[gnu::noinline]] void StockBulletTwin::Step(float dt) {
  const auto start = std::chrono::steady_clock::now();
  // Zero substeps makes Bullet take one step of exactly dt, with no leftover time carried between
  // calls.
  stock_->world->stepSimulation(dt, 0, dt);
  stepNanos_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
  twinLoad_.Add(*stock_->world);
}

void StockBulletTwin::Sync() {
  ++sync_;
  btDiscreteDynamicsWorld& game = game_.dynamics();
  // Setting the world's gravity also overwrites that of its active bodies, so it comes before
  // SyncOne, which restores each body's own.
  stock_->world->setGravity(game.getGravity());
  stock_->world->getSolverInfo().m_numIterations = game.getSolverInfo().m_numIterations;
  RefreshLayers();
  const btCollisionObjectArray& objects = game.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (const btRigidBody* body = btRigidBody::upcast(objects[i])) SyncOne(*body);
  }
  RemoveGone();
  SyncIgnored();
}

// Layers are appended and not removed, so a layer's index, its slot, stays the same between syncs.
// The rows are rebuilt each time, which picks up changed layer rules: bit t of rows_[s] is set
// when slots s and t may collide.
void StockBulletTwin::RefreshLayers() {
  const btCollisionObjectArray& objects = game_.dynamics().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const int layer = KindOf(*objects[i]).layer;
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) layers_.push_back(layer);
  }
  const std::size_t slots = std::min<std::size_t>(layers_.size(), kBits);
  // rows_ still has the previous sync's size here, so the message appears when the count passes 6
  // and is not repeated at later syncs.
  if (layers_.size() > static_cast<std::size_t>(kBits / kKinds) && rows_.size() <= static_cast<std::size_t>(kBits / kKinds)) {
    std::fprintf(stderr, "stock twin: %zu layers in play; their kinds of object share bits\n", layers_.size());
  }
  rows_.assign(slots, 0);
  for (std::size_t s = 0; s < slots; ++s) {
    for (std::size_t t = 0; t < slots; ++t) {
      if (!game_.IsLayerCollisionIgnored(layers_[s], layers_[t])) rows_[s] |= 1u << t;
    }
  }
}

void StockBulletTwin::SyncOne(const btRigidBody& game) {
  const Kind kind = KindOf(game);
  const auto slot = static_cast<int>(std::find(layers_.begin(), layers_.end(), kind.layer) - layers_.begin());
  uint32_t group = 0, mask = 0;
  // Each layer gets five neighbouring bits, one per role: slot 2 with role value 3 takes bit 2 * 5
  // + 3 = 13. The mask collects the roles this one meets in the layers its row allows.
  if (rows_.size() * kKinds <= kBits) {
    const int k = static_cast<int>(kind.role);
    group = 1u << (slot * kKinds + k);
    for (std::size_t t = 0; t < rows_.size(); ++t) {
      if (!(rows_[static_cast<std::size_t>(slot)] & (1u << t))) continue;
      for (int j = 0; j < kKinds; ++j) {
        if (KindsMeet(kind.role, static_cast<Role>(j))) mask |= 1u << (static_cast<int>(t) * kKinds + j);
      }
    }
  } else {
    // With more than 6 layers a bit stands for a whole layer and the role rules drop out, so the
    // stock world may form pairs the game filters away. A layer past the 32nd slot gets no bits
    // and pairs with nothing.
    group = slot < kBits ? 1u << slot : 0;
    mask = slot < kBits ? rows_[static_cast<std::size_t>(slot)] : 0;
  }
  auto [it, fresh] = twins_.try_emplace(&game);
  Twin& twin = it->second;
  twin.seen = sync_;
  twin.owner = kind.object;
  const btCollisionShape* shape = game.getCollisionShape();
  // A rebuilt shape may come back at the same address: a compound's children count too.
  const bool sameShape = twin.shape == shape && twin.shapeType == shape->getShapeType() && twin.children == ChildrenOf(*shape);
  // Bullet takes group, mask and the static or moving list when a body is added, so a change in
  // one of them means taking the twin out and adding it again.
  if (fresh || !sameShape || twin.group != static_cast<int>(group) || twin.mask != static_cast<int>(mask) ||
      twin.isStatic != game.isStaticObject()) {
    Place(twin, game, static_cast<int>(group), static_cast<int>(mask));
  }
  // Also needed right after Place, since adding the body gave it the world's gravity.
  CopyState(game, *twin.body);
}

void StockBulletTwin::Place(Twin& twin, const btRigidBody& game, int group, int mask) {
  btCollisionShape* shape = const_cast<btCollisionShape*>(game.getCollisionShape());  // only read
  if (!twin.body) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
    twin.body = std::make_unique<btRigidBody>(info);
  } else if (twin.body->getBroadphaseHandle()) {
    // The twin leaves the world before its shape changes, so no broadphase box or cached pair from
    // the old shape remains.
    stock_->world->removeRigidBody(twin.body.get());
  }
  twin.body->setCollisionShape(shape);
  twin.shape = shape;
  twin.shapeType = shape->getShapeType();
  twin.children = ChildrenOf(*shape);
  twin.group = group;
  twin.mask = mask;
  twin.isStatic = game.isStaticObject();
  CopyState(game, *twin.body);  // static or moving decides the list it joins
  stock_->world->addRigidBody(twin.body.get(), group, mask);
}

// SyncOne stamps the twins it visits with the current sync number; an older stamp means the game's
// body has left its world.
void StockBulletTwin::RemoveGone() {
  for (auto it = twins_.begin(); it != twins_.end();) {
    if (it->second.seen == sync_) {
      ++it;
      continue;
    }
    stock_->world->removeRigidBody(it->second.body.get());
    it = twins_.erase(it);
  }
}

// Builds each twin's list of ignored partners from two sources: the game body's own ignore list,
// translated to twins, and the other bodies of the same owner.
void StockBulletTwin::SyncIgnored() {
  // Twins by the game object they belong to: parts of one object never pair.
  byOwner_.clear();
  for (auto& [game, twin] : twins_) byOwner_.emplace_back(twin.owner, twin.body.get());
  std::sort(byOwner_.begin(), byOwner_.end());
  for (auto& [gameObject, twin] : twins_) {
    scratch_.clear();
    auto* game = const_cast<btCollisionObject*>(gameObject);  // only read
    for (int i = 0; i < game->getNumObjectsWithoutCollision(); ++i) {
      const auto other = twins_.find(game->getObjectWithoutCollision(i));
      if (other != twins_.end()) scratch_.push_back(other->second.body.get());
    }
    // A null body sorts before real ones, so the search lands on the owner's first entry and the
    // loop runs to its last.
    const auto first = std::lower_bound(byOwner_.begin(), byOwner_.end(), std::pair<const void*, const btCollisionObject*>{twin.owner, nullptr});
    for (auto p = first; p != byOwner_.end() && p->first == twin.owner; ++p) {
      if (p->second != twin.body.get()) scratch_.push_back(p->second);
    }
    // A partner can come from both sources. Sorting and removing repeats leaves one entry each,
    // and lets the list be compared with the last one so unchanged twins are skipped.
    std::sort(scratch_.begin(), scratch_.end());
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
    if (scratch_ == twin.ignored) continue;
    // Old partners are released first, so one that is no longer listed can collide again.
    for (const btCollisionObject* old : twin.ignored) twin.body->setIgnoreCollisionCheck(old, false);
    for (const btCollisionObject* now : scratch_) twin.body->setIgnoreCollisionCheck(now, true);
    twin.ignored = scratch_;
  }
}

}  // namespace bench_support
