/*
 * Joins the public physics interface to two internal objects: one holds and steps the simulation,
 * the other answers queries by reading it. Settings and stepping go to the first, ray and sphere
 * queries to the second. Construction registers a hook with the world, through which each fixed
 * step of the game reaches the simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/PhysicsQueries.h"
#include "engine/time/Time.h"

namespace engine {

// The queries keep to the simulation built just before them. Member order matters: bullet_ is
// declared first, so it exists when queries_ is made and is destroyed after it.
PhysicsWorld::PhysicsWorld(World& world)
    : bullet_(std::make_unique<phys::BulletWorld>()), queries_(std::make_unique<phys::PhysicsQueries>(*bullet_)) {
  // The hook captures this object's address, so it must not run after the module is gone.
  world.AddFixedStepHook([this] { Step(); });
}

// Defined here because destroying the unique_ptr members needs the full types, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return bullet_->gravity(); }
void PhysicsWorld::SetGravity(Vec3 gravity) { bullet_->SetGravity(gravity); }
int PhysicsWorld::solverIterations() const { return bullet_->solverIterations(); }
void PhysicsWorld::SetSolverIterations(int iterations) { bullet_->SetSolverIterations(iterations); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  bullet_->SetLayerCollisionIgnored(layerA, layerB, ignore);
}
bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return bullet_->IsLayerCollisionIgnored(layerA, layerB);
}

// The result tells whether the setting could be applied, so callers should check it when a
// collider may be disabled.
bool PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  return bullet_->SetCollisionIgnored(a, b, ignore);
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           bool includeTriggers) {
  return queries_->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, hit);
}

// Starts with an empty vector on each call, so finding anything allocates; the overload below can
// reuse storage.
std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                   bool includeTriggers) {
  std::vector<Collider*> results;
  queries_->OverlapSphere(center, radius, layerMask, includeTriggers, results);
  return results;
}

int PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results, uint32_t layerMask,
                                bool includeTriggers) {
  return queries_->OverlapSphere(center, radius, layerMask, includeTriggers, results);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    uint32_t layerMask, bool includeTriggers) {
  std::vector<RaycastHit> results;
  queries_->SphereCastAll(origin, radius, direction, maxDistance, layerMask, includeTriggers, results);
  return results;
}

// The internal query takes the results last, so the argument order differs from the public one.
int PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction, std::vector<RaycastHit>& results,
                                float maxDistance, uint32_t layerMask, bool includeTriggers) {
  return queries_->SphereCastAll(origin, radius, direction, maxDistance, layerMask, includeTriggers, results);
}

Vec3 PhysicsWorld::ClosestPoint(Vec3 point, const Collider& collider) { return collider.ClosestPoint(point); }

// The step length is read at each call, so a changed fixedDeltaTime applies from the next step.
void PhysicsWorld::Step() { bullet_->Step(Time::fixedDeltaTime()); }

int64_t PhysicsWorld::stepCount() const { return bullet_->stepCount(); }

}  // namespace engine
