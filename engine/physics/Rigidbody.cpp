/*
 * Keeps a body's settings in plain fields and passes changes on to the simulation through a record
 * that holds the Bullet body. Settings can be made before the object is first enabled: they wait
 * in the fields until there is a physics world to tell. Velocities and forces need a real body, so
 * those calls create the record on demand. Dynamic bodies are driven by velocity, force and
 * torque, kinematic ones by move targets, and each kind ignores the other's calls.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"

#include <algorithm>

namespace engine {

// The clone takes the settings but not physics_ or record_; sharing the record would make two
// components drive, and later destroy, one body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      hasOwnGravity_(other.hasOwnGravity_),
      ownGravity_(other.ownGravity_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      hasCenterOfMass_(other.hasCenterOfMass_),
      centerOfMass_(other.centerOfMass_),
      continuous_(other.continuous_),
      constraints_(other.constraints_) {}

// Covers a record that still exists when the component is deleted; with no record there is nothing
// to release.
Rigidbody::~Rigidbody() {
  if (record_ && physics_) physics_->bullet_->DestroyRigidbody(*this);
}

void Rigidbody::OnEnable() {
  // The world is looked up once and kept, so enabling again reuses the same pointer.
  if (!physics_) physics_ = &gameObject().world().GetModule<PhysicsWorld>();
  physics_->bullet_->EnableRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (physics_) physics_->bullet_->DisableRigidbody(*this);
}

void Rigidbody::OnDestroy() {
  if (physics_) physics_->bullet_->DestroyRigidbody(*this);
}

void Rigidbody::SetConstraints(unsigned constraints) {
  constraints_ = constraints;
  SettingsChanged();
}

// Before a physics world is known this does nothing, and the fields alone carry the change.
void Rigidbody::SettingsChanged() {
  if (physics_) physics_->bullet_->RigidbodySettingsChanged(*this);
}

// Used for centre of mass changes, which move the shape relative to the body's origin and so need
// a rebuild rather than a settings update.
void Rigidbody::ShapeChanged() {
  if (physics_) physics_->bullet_->RigidbodyRebuild(*this);
}

// Lets velocities, forces and move targets be given before the first enable. RecordFor is expected
// to fill record_, which is why callers still test the result.
phys::BodyRecord* Rigidbody::EnsureRecord() {
  if (!record_) {
    if (!physics_) physics_ = &gameObject().world().GetModule<PhysicsWorld>();
    physics_->bullet_->RecordFor(*this);
  }
  return record_;
}

void Rigidbody::SetMass(float kilograms) {
  // The floor keeps zero and negative masses out of the simulation.
  mass_ = std::max(kilograms, kMinMass);
  SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

// Gravity and drag use the lighter motion notification, as they change neither the shape nor the
// kind of body.
void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  if (physics_) physics_->bullet_->RigidbodyMotionChanged(*this);
}

void Rigidbody::SetOwnGravity(Vec3 acceleration) {
  hasOwnGravity_ = true;
  ownGravity_ = acceleration;
  if (physics_) physics_->bullet_->RigidbodyMotionChanged(*this);
}

void Rigidbody::ClearOwnGravity() {
  hasOwnGravity_ = false;
  if (physics_) physics_->bullet_->RigidbodyMotionChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  if (physics_) physics_->bullet_->RigidbodyMotionChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  if (physics_) physics_->bullet_->RigidbodyMotionChanged(*this);
}

// An explicitly set centre is returned as given. A computed one is stored with scale applied, so
// it is divided back to local units: 0.6 at scale 2 gives 0.3. An axis of zero scale gives 0
// instead of dividing by zero.
Vec3 Rigidbody::centerOfMass() const {
  if (hasCenterOfMass_ || !record_) return centerOfMass_;
  const Vec3 s = transform().lossyScale();
  auto safe = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
  return Vec3::Scale(record_->centerOfMass, {safe(s.x), safe(s.y), safe(s.z)});
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
  hasCenterOfMass_ = true;
  centerOfMass_ = local;
  ShapeChanged();
}

void Rigidbody::ResetCenterOfMass() {
  hasCenterOfMass_ = false;
  centerOfMass_ = {};
  ShapeChanged();
}

void Rigidbody::SetCollisionDetectionContinuous(bool continuous) {
  if (continuous == continuous_) return;
  continuous_ = continuous;
  SettingsChanged();
}

Vec3 Rigidbody::velocity() const { return record_ ? phys::FromBt(record_->body->getLinearVelocity()) : Vec3{}; }

void Rigidbody::SetVelocity(Vec3 velocity) {
  // A kinematic body ignores this call, though its record is still created because that test comes
  // first.
  if (!EnsureRecord() || isKinematic_) return;
  record_->body->setLinearVelocity(phys::ToBt(velocity));
  // Bullet does not integrate a sleeping body, so the new velocity would have no effect until
  // something woke it. A body outside the world is left alone.
  if (record_->inWorld) record_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return record_ ? phys::FromBt(record_->body->getAngularVelocity()) : Vec3{};
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (!EnsureRecord() || isKinematic_) return;
  record_->body->setAngularVelocity(phys::ToBt(velocity));
  if (record_->inWorld) record_->body->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (!EnsureRecord() || isKinematic_) return;
  btRigidBody& body = *record_->body;
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(phys::ToBt(force)); break;
    // Bullet divides force by mass, so multiplying first cancels it: 3 m/s² on a 2 kg body is
    // applied as 6 N. Forces accumulate until the step, so repeated calls add up.
    case ForceMode::Acceleration: body.applyCentralForce(phys::ToBt(force * mass_)); break;
    case ForceMode::Impulse: body.applyCentralImpulse(phys::ToBt(force)); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + phys::ToBt(force)); break;
  }
  if (record_->inWorld) body.activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!EnsureRecord() || isKinematic_) return;
  btRigidBody& body = *record_->body;
  switch (mode) {
    case ForceMode::Force: body.applyTorque(phys::ToBt(torque)); break;
    case ForceMode::Acceleration:
      // The rotational counterpart of multiplying by mass: the world inertia tensor turns the
      // wanted angular acceleration into a torque, whatever the body's orientation.
      body.applyTorque(body.getInvInertiaTensorWorld().inverse() * phys::ToBt(torque));
      break;
    case ForceMode::Impulse: body.applyTorqueImpulse(phys::ToBt(torque)); break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + phys::ToBt(torque));
      break;
  }
  if (record_->inWorld) body.activate(true);
}

void Rigidbody::MovePosition(Vec3 position) {
  // Here the kinematic test comes first, so a dynamic body returns without a record being made.
  if (!isKinematic_ || !EnsureRecord()) return;
  // Only the target is noted; the body moves at the step. A second call before then replaces the
  // first.
  record_->hasMovePosition = true;
  record_->movePosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (!isKinematic_ || !EnsureRecord()) return;
  record_->hasMoveRotation = true;
  record_->moveRotation = rotation;
}

// A body only queries see is not moved by the step: it is where its Transform is.
Vec3 Rigidbody::position() const {
  if (!record_ || !record_->inWorld || record_->queryOnly) return transform().position();
  const btTransform& xf = record_->body->getWorldTransform();
  // Bullet places a body at its centre of mass, so the turned offset is taken off to get the
  // object's origin. With the body at (0, 2, 0), no rotation and an offset of (0, 0.5, 0), the
  // result is (0, 1.5, 0).
  return phys::FromBt(xf.getOrigin()) - phys::FromBt(xf.getRotation()) * record_->centerOfMass;
}

Quat Rigidbody::rotation() const {
  if (!record_ || !record_->inWorld || record_->queryOnly) return transform().rotation();
  return phys::FromBt(record_->body->getWorldTransform().getRotation());
}

void Rigidbody::Sleep() {
  if (!record_ || !record_->inWorld) return;
  btRigidBody& body = *record_->body;
  // Both velocities are cleared before the state changes, so the body does not resume its old
  // motion when woken.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (record_ && record_->inWorld) record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  // A body without a record or outside the world counts as not sleeping.
  return record_ && record_->inWorld && record_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
