/*
 * Gives game code static access to physics without holding a world. Settings and spatial queries
 * pass through a fresh lookup of the current world, which throws when there is none, and then
 * forward their arguments unchanged. Nothing is stored here, so a call made after the current
 * world changes reaches the new one's physics.
 */
#pragma once
// engine/physics/Physics: the running world's physics, as game code calls it.
//
//   for (Collider* c : Physics::OverlapSphere(point, 0.5f, ballLayerMask)) ...
//
// Every call goes to World::current()->GetModule<PhysicsWorld>(); see PhysicsWorld.h.
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
 public:
  static constexpr uint32_t kAllLayers = PhysicsWorld::kAllLayers;
  static constexpr float kInfinity = PhysicsWorld::kInfinity;

  // The reference belongs to the world that is current at this call. Kept across a change of
  // world, it still names the earlier world's physics.
  static PhysicsWorld& world();

  static Vec3 gravity() { return world().gravity(); }
  static void SetGravity(Vec3 gravity) { world().SetGravity(gravity); }
  static int solverIterations() { return world().solverIterations(); }
  static void SetSolverIterations(int iterations) { world().SetSolverIterations(iterations); }
  // This pair setting is held by the current world's physics, so another world does not share it.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
    world().IgnoreLayerCollision(a, b, ignore);
  }
  static bool GetIgnoreLayerCollision(int a, int b) { return world().GetIgnoreLayerCollision(a, b); }
  static bool IgnoreCollision(Collider& a, Collider& b, bool ignore = true) {
    return world().IgnoreCollision(a, b, ignore);
  }

  // The default arguments are this class's own: each value is passed on explicitly, so changing a
  // default in PhysicsWorld alone does not affect callers here.
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = kAllLayers, bool includeTriggers = false) {
    return world().Raycast(origin, direction, hit, maxDistance, layerMask, includeTriggers);
  }
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                              uint32_t layerMask = kAllLayers,
                                              bool includeTriggers = false) {
    return world().OverlapSphere(center, radius, layerMask, includeTriggers);
  }
  // Prefer this form for repeated queries, as the caller's vector can keep its capacity from one
  // call to the next.
  static int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results,
                           uint32_t layerMask = kAllLayers, bool includeTriggers = false) {
    return world().OverlapSphere(center, radius, results, layerMask, includeTriggers);
  }
  static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                               float maxDistance = kInfinity,
                                               uint32_t layerMask = kAllLayers,
                                               bool includeTriggers = false) {
    return world().SphereCastAll(origin, radius, direction, maxDistance, layerMask, includeTriggers);
  }
  static int SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                           std::vector<RaycastHit>& results, float maxDistance = kInfinity,
                           uint32_t layerMask = kAllLayers, bool includeTriggers = false) {
    return world().SphereCastAll(origin, radius, direction, results, maxDistance, layerMask,
                                 includeTriggers);
  }
  // Unlike the other calls, this one does not look up the current world; the collider's own
  // geometry code gives the answer.
  static Vec3 ClosestPoint(Vec3 point, const Collider& collider) {
    return PhysicsWorld::ClosestPoint(point, collider);
  }
};

}  // namespace engine
