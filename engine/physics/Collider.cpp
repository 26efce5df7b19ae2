/*
 * Connects a collider component to the physics world: enabling looks the world up and registers
 * the collider, and later changes are reported to it by kind. Before the first enable there is no
 * physics world to tell, so setters just store their values. Queries prefer the collider's record
 * in that world and fall back on the object itself when the record is absent or out of date.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ColliderRecord.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace engine {

using Change = phys::BulletWorld::Change;

// Copies the settings but neither record_ nor physics_, which tie the source to its own
// registration; sharing a record would let two colliders destroy it.
Collider::Collider(const Collider& other)
    : Component(other),
      shape_(other.shape_),
      isTrigger_(other.isTrigger_),
      material_(other.material_),
      center_(other.center_) {}

Collider::~Collider() {
  if (record_ && physics_) physics_->bullet_->DestroyCollider(*this);
}

void Collider::OnEnable() {
  if (!physics_) physics_ = &gameObject().world().GetModule<PhysicsWorld>();
  physics_->bullet_->EnableCollider(*this);
}

void Collider::OnDisable() {
  if (physics_) physics_->bullet_->DisableCollider(*this);
}

void Collider::OnDestroy() {
  if (physics_) physics_->bullet_->DestroyCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (physics_) physics_->bullet_->ColliderChanged(*this, Change::Trigger);
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
  material_ = material;
  if (physics_) physics_->bullet_->ColliderChanged(*this, Change::Material);
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (physics_) physics_->bullet_->ColliderChanged(*this, Change::Shape);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Once placed, the record decides, and a missing or inactive body means nullptr. The fallback
  // below looks at this object's own components only, not its parents.
  if (record_ && !record_->queued) {
    return record_->body && record_->body->active ? record_->body->owner : nullptr;
  }
  // Not placed yet (enabled since the last step): ask the object.
  for (const auto& component : gameObject().components()) {
    auto* rb = ComponentCast<Rigidbody>(component.get());
    if (rb && rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

Bounds Collider::bounds() const {
  const Vec3 scale = transform().lossyScale();
  const btCollisionShape* shape = nullptr;
  phys::ColliderRecord scratch;
  // A built shape fits only the scale it was built for, so any change of scale or pending shape
  // change leads to a temporary one. That is owned by scratch, which must live until getAabb is
  // done; the record stays untouched.
  if (record_ && record_->shape && !record_->shapeDirty && record_->builtScale == scale) {
    shape = record_->shape.get();
  } else {
    phys::ShapeFactory::Build(*this, scale, false, scratch);
    shape = scratch.shape.get();
  }
  btVector3 lo, hi;
  shape->getAabb(phys::ToBt(WorldCenter(), WorldRotation()), lo, hi);
  return {phys::FromBt(lo), phys::FromBt(hi)};
}

Vec3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }
Quat Collider::WorldRotation() const { return transform().rotation(); }
// Mirroring makes scale negative; -2 counts as 2 here, so half extents and radii stay
// non-negative, as the clamps in ClosestPoint require.
Vec3 Collider::AbsoluteScale() const { return phys::Abs(transform().lossyScale()); }

}  // namespace engine
