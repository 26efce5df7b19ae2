#include "engine/physics/internal/BodySetup.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderRecord.h"

#include <algorithm>
#include <cmath>

namespace engine::phys {
namespace {

// Continuous detection engages when a step moves a body more than its inner radius (below
// that no thin board can be crossed in one step), and
// sweeps a sphere slightly inside the shape so that the clamped pose still leaves a contact
// for the next step to resolve.
constexpr float kCcdThresholdFraction = 1.0f;
constexpr float kCcdSweptFraction = 0.9f;

bool Near(Vec3 a, Vec3 b) { return (a - b).Length() <= 1e-6f; }

}  // namespace

btEmptyShape& BodySetup::EmptyShape() {
  static btEmptyShape* shape = new btEmptyShape();
  return *shape;
}

void BodySetup::BuildShape(BodyRecord& b, const std::vector<ColliderRecord*>& children,
                           const std::vector<uint64_t>& serials) {
  const Rigidbody& rb = *b.owner;
  const Transform& t = rb.transform();
  b.children = children;
  b.childSerials = serials;
  b.localScaleBuilt = t.localScale;
  const Vec3 scale = t.lossyScale();

  Vec3 com{};
  if (rb.hasCenterOfMass_) {
    com = Vec3::Scale(rb.centerOfMass_, scale);
  } else {
    float total = 0.0f;
    for (const ColliderRecord* r : b.children) {
      com += Vec3::Scale(r->owner->center(), scale) * r->volume;
      total += r->volume;
    }
    if (total > 0.0f) com *= 1.0f / total;
  }
  b.SetCenterOfMass(com);

  // The old compound goes only once the body holds the new shape.
  std::unique_ptr<btCompoundShape> old = std::move(b.compound);
  btCollisionShape* shape = &EmptyShape();
  b.convexShape = false;
  b.innerRadius = 0.0f;
  if (b.children.size() == 1 && Near(Vec3::Scale(b.children[0]->owner->center(), scale), com)) {
    shape = b.children[0]->shape.get();
    b.convexShape = b.children[0]->convexShape;
    b.innerRadius = b.children[0]->innerRadius;
  } else if (!b.children.empty()) {
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    for (const ColliderRecord* r : b.children) {
      btTransform local;
      local.setIdentity();
      local.setOrigin(ToBt(Vec3::Scale(r->owner->center(), scale) - com));
      b.compound->addChildShape(local, r->shape.get());
    }
    shape = b.compound.get();
  }
  b.body->setCollisionShape(shape);
  old.reset();
}

void BodySetup::ApplySettings(BodyRecord& b, Vec3 gravity, float step) {
  const Rigidbody& rb = *b.owner;
  btRigidBody& body = *b.body;
  b.kinematic = rb.isKinematic();
  if (b.kinematic) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    // Children share the mass by volume; each adds its own inertia and, off the centre of
    // mass, the parallel-axis term (the cross terms are left out).
    const float mass = std::max(rb.mass(), Rigidbody::kMinMass);
    float totalVolume = 0.0f;
    for (const ColliderRecord* r : b.children) totalVolume += r->volume;
    btVector3 inertia(0, 0, 0);
    for (const ColliderRecord* r : b.children) {
      const float share = totalVolume > 0.0f ? mass * r->volume / totalVolume
                                             : mass / static_cast<float>(b.children.size());
      btVector3 own(0, 0, 0);
      if (r->convexShape) r->shape->calculateLocalInertia(share, own);
      const Vec3 d = Vec3::Scale(r->owner->center(), rb.transform().lossyScale()) - b.centerOfMass;
      inertia += own + share * btVector3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y);
    }
    if (b.children.empty() || inertia.fuzzyZero()) inertia = btVector3(mass, mass, mass) * 0.1f;
    body.setMassProps(mass, inertia);
    // A body that turns alike about every axis (a ball) feels no gyroscopic torque; the
    // library's implicit solve for it would cost every ball a 3x3 solve per step for nothing.
    const bool isotropic = inertia.x() == inertia.y() && inertia.y() == inertia.z();
    body.setFlags(isotropic ? body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                            : body.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  }
  // setMassProps marks a zero mass static; the flags are ours to say.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  ApplyMotion(b, gravity, step);

  if (rb.collisionDetectionContinuous() && !b.kinematic && b.convexShape && b.innerRadius > 0.0f) {
    body.setCcdMotionThreshold(kCcdThresholdFraction * b.innerRadius);
    body.setCcdSweptSphereRadius(kCcdSweptFraction * b.innerRadius);
  } else {
    body.setCcdMotionThreshold(0.0f);
    body.setCcdSweptSphereRadius(0.0f);
  }
  const unsigned frozen = rb.constraints();
  auto free = [frozen](unsigned bit) { return (frozen & bit) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(free(Rigidbody::FreezePositionX), free(Rigidbody::FreezePositionY),
                                 free(Rigidbody::FreezePositionZ)));
  body.setAngularFactor(btVector3(free(Rigidbody::FreezeRotationX), free(Rigidbody::FreezeRotationY),
                                  free(Rigidbody::FreezeRotationZ)));
  if (!b.children.empty()) {
    const PhysicsMaterial& m = b.children.front()->owner->material();
    body.setFriction(m.friction);
    body.setRestitution(m.bounciness);
  }
}

float BodySetup::DampingFor(float drag, float step) {
  if (drag <= 0.0f) return 0.0f;
  return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

void BodySetup::ApplyMotion(BodyRecord& b, Vec3 gravity, float step) {
  const Rigidbody& rb = *b.owner;
  btRigidBody& body = *b.body;
  body.setDamping(DampingFor(rb.drag(), step), DampingFor(rb.angularDrag(), step));
  if (rb.hasOwnGravity() && !b.kinematic) {
    // Flagged, so that a change of the world's gravity leaves it alone.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(rb.ownGravity()));
  } else if (rb.useGravity() && !b.kinematic) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(gravity));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

}  // namespace engine::phys
