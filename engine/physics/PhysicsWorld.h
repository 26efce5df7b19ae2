#pragma once
// engine/physics/PhysicsWorld: the rigid-body world of one World, on Bullet.
//
// Obtained with world.GetModule<PhysicsWorld>() (colliders and rigidbodies do so themselves).
// It steps once per fixed step of game time, from the World's fixed-step hook, after every
// FixedUpdate. One step:
//   1. colliders and bodies enabled or changed since the last step are put in place;
//   2. static colliders and kinematic bodies take their poses from their Transforms, dynamic
//      bodies whose Transform was set by game code are teleported there;
//   3. the simulation advances by Time::fixedDeltaTime(), in exactly one internal step;
//   4. dynamic bodies write their poses to their Transforms;
//   5. touching pairs are read, compared with the previous step's, and the Enter/Stay/Exit
//      callbacks are delivered — after the step, never from inside the physics library.
//
// Event delivery:
// - Each event goes to every live component of both colliders' objects, in pair order (by
//   creation of the colliders), Exits first. A pair involving a trigger gives
//   OnTriggerEnter/Stay/Exit(other collider); a solid pair gives OnCollision*(Collision).
//   Solid events need a dynamic body on one side; trigger events a Rigidbody on one side.
// - A collider counts as touching while its shapes overlap (triggers) or are within 5 mm of
//   each other (solid contacts, so that a resting contact does not flicker).
// - Callbacks may deactivate, disable or destroy anything. A collider that leaves the world
//   (disabled, object deactivated or destroyed) gets no further callback; an event whose
//   delivery had begun still reaches the other side. The other side of each pair the departed
//   collider was touching gets an Exit after the next step, unless the departed collider was
//   destroyed (there is no collider left to name). The departed side gets no Exit; enabled
//   again it starts with no contacts.
// - An exception thrown by a callback is logged in one line naming the component and ends only
//   that callback.
//
// Layers: GameObject::layer (0..31) against the layer collision matrix decides which pairs
// collide or trigger; queries take a mask of layers. Changing the matrix re-files every object
// before the next step, so it is meant for set-up. Changing an object's layer takes effect on
// the next step.
//
// Queries see the world as of the last step plus whatever was enabled since. They allocate
// nothing when given a vector with room enough.
//
// A collider on a layer that meets no layer at all can touch nothing, so only queries can find
// it (a tap shape): it is left out of the step and seen by a query where its Transform is at
// that moment. A kinematic body on such a layer is likewise not stepped: MovePosition and
// MoveRotation set its Transform at the step, its position() is its Transform's, and its
// velocity is not worked out. Dynamic bodies are stepped whatever their layer. Changing the
// matrix or an object's layer puts it back into the step, from the next one.
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Collider;
namespace phys {
class BulletWorld;
class PhysicsQueries;
}  // namespace phys

class PhysicsWorld : public WorldModule {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(World& world);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  Vec3 gravity() const;
  void SetGravity(Vec3 gravity);

  // Passes of the contact solver per step (kDefaultSolverIterations unless set; 1..255, other
  // values are clamped with a warning). Fewer passes make crowded contacts cheaper and a touch
  // softer; from the next step.
  static constexpr int kDefaultSolverIterations = 10;
  int solverIterations() const;
  void SetSolverIterations(int iterations);

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Switches contact between two colliders off (or back on) whatever their layers; triggers
  // between them are not affected. It lasts while both stay in the world; a collider that
  // leaves and comes back keeps the setting. Returns false when either is not in the world.
  bool IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

  // The nearest collider along the ray. A ray that starts inside a collider does not hit it.
  bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
               uint32_t layerMask = kAllLayers, bool includeTriggers = false);

  // Colliders overlapping or touching the sphere, each once, in no particular order.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                       bool includeTriggers = false);
  // The same into `results` (cleared first); returns the count.
  int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results,
                    uint32_t layerMask = kAllLayers, bool includeTriggers = false);

  // Every collider the sphere meets when swept from `origin` along `direction`, one hit each
  // (its first), sorted by distance. Colliders the sphere already overlaps at the origin come
  // first with distance 0, their nearest point to the origin, and the normal -direction.
  // An infinite distance is taken as 10 km.
  std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                        float maxDistance = kInfinity,
                                        uint32_t layerMask = kAllLayers,
                                        bool includeTriggers = false);
  int SphereCastAll(Vec3 origin, float radius, Vec3 direction, std::vector<RaycastHit>& results,
                    float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                    bool includeTriggers = false);

  static Vec3 ClosestPoint(Vec3 point, const Collider& collider);

  // One physics step of Time::fixedDeltaTime(). The World's fixed-step hook calls it; tests and
  // benchmarks may call it directly.
  void Step();
  int64_t stepCount() const;

  // The library world behind this one, for the engine's own benchmarks, which step it bare
  // beside the full step. Its type is only known to code built with the physics library.
  phys::BulletWorld& internals() { return *bullet_; }

 private:
  friend class Collider;
  friend class Rigidbody;

  std::unique_ptr<phys::BulletWorld> bullet_;
  std::unique_ptr<phys::PhysicsQueries> queries_;
};

}  // namespace engine
