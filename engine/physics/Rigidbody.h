#pragma once
// engine/physics/Rigidbody: makes its object move under physics.
//
// The body's shape is made of the solid colliders on the same object (see Collider.h); a
// Rigidbody without one falls but touches nothing. Each physics step the body's pose is
// written to the object's Transform; setting the Transform of a dynamic body yourself
// teleports it (its velocity is kept).
//
// Enabling and disabling (pools): disabling the component or deactivating the object takes
// the body out of the world at once and clears its velocity and pending forces. Enabling it
// again puts it back before the next step at the Transform's pose at that moment. Velocities
// and forces set after enabling are kept, so a pooled ball is reused with:
//   ball.transform().SetPosition(spawn); ball.SetActive(true); body->SetVelocity(v);
//
// Kinematic bodies are moved by game code, not by forces. MovePosition/MoveRotation move one
// over the next step with the velocity that motion implies, so it pushes what it touches;
// changing its Transform does the same. Call them from FixedUpdate.
//
// Continuous collision detection (for small fast bodies such as balls) needs the body's shape
// to be a single collider at the centre of mass; on a compound body the flag has no effect.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class PhysicsWorld;
namespace phys {
class BodySetup;
class BulletWorld;
struct BodyRecord;
}  // namespace phys

class Rigidbody : public Behaviour<Rigidbody> {
 public:
  Rigidbody() = default;
  // A clone copies the settings and starts at rest.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  static constexpr float kMinMass = 1e-4f;  // kg: Bullet takes a body of zero mass for a static one

  float mass() const { return mass_; }
  void SetMass(float kilograms);  // clamped to at least kMinMass

  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);

  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);

  // A gravity of the body's own, instead of the world's whatever useGravity says, until
  // cleared. The physics library applies it inside its step, so it costs nothing per step here.
  bool hasOwnGravity() const { return hasOwnGravity_; }
  Vec3 ownGravity() const { return ownGravity_; }
  void SetOwnGravity(Vec3 acceleration);
  void ClearOwnGravity();

  // Linear and angular drag, per second: each step keeps 1 / (1 + drag · dt) of the velocity.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  // Local (scaled) space of the object. By default the volume-weighted centre of the solid
  // colliders; SetCenterOfMass overrides that until ResetCenterOfMass.
  Vec3 centerOfMass() const;
  void SetCenterOfMass(Vec3 local);
  void ResetCenterOfMass();

  // Axes along and about which the body may not move: a machine whose balls run in one plane
  // freezes their depth, which is cheaper and steadier than holding them between glass walls.
  enum Constraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
  };
  unsigned constraints() const { return constraints_; }
  void SetConstraints(unsigned constraints);

  bool collisionDetectionContinuous() const { return continuous_; }
  void SetCollisionDetectionContinuous(bool continuous);

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(Vec3 velocity);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  // Kinematic bodies only: the pose the body reaches at the end of the next step.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  // The object's pose as the physics world has it (after the last step).
  Vec3 position() const;
  Quat rotation() const;

  // A sleeping body costs nothing until something touches it or it is woken.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class phys::BodySetup;
  friend class phys::BulletWorld;

  void SettingsChanged();
  void ShapeChanged();
  // The Bullet body, made on first need so that a velocity set before the first step sticks.
  phys::BodyRecord* EnsureRecord();

  float mass_ = 1.0f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool hasOwnGravity_ = false;
  Vec3 ownGravity_{};
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool hasCenterOfMass_ = false;
  Vec3 centerOfMass_{};
  bool continuous_ = false;
  unsigned constraints_ = None;
  PhysicsWorld* physics_ = nullptr;
  phys::BodyRecord* record_ = nullptr;
};

}  // namespace engine
