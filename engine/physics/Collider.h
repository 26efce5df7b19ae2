#pragma once
// engine/physics/Collider: the shape an object has for contacts, triggers and queries.
//
// Where a collider lives in the physics world:
// - A solid collider on an object with an enabled Rigidbody is part of that body's shape (a
//   compound when the object has several solid colliders or the collider is off the centre of
//   mass).
// - Any other collider (no Rigidbody, or a trigger) is a physics object of its own, placed by
//   its Transform. A trigger on a Rigidbody's object follows that object.
// - A collider on a child object of a Rigidbody is left out of the world (a warning is logged):
//   bodies are built from the colliders of their own object only.
// - A collider without a Rigidbody is static. Moving its Transform still moves it: the first
//   move turns it kinematic for good, so that it pushes the balls it touches with the velocity
//   of its motion (a wheel, a gate). Move such things in FixedUpdate, one step at a time.
//
// The object's lossyScale is applied to the shape. Dimension setters, scale changes and the
// trigger flag take effect before the next step (or query); enabling a collider adds it then,
// disabling it removes it at once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace phys {
class BulletWorld;
class PhysicsQueries;
struct ColliderRecord;
}  // namespace phys

class Collider : public Component {
 public:
  using TypeNodeOwner = Collider;
  static constexpr TypeNode kTypeNode{&Component::kTypeNode};
  enum class Shape { Sphere, Box, Capsule, Cylinder, Mesh };

  ~Collider() override;

  Shape shape() const { return shape_; }

  // A trigger reports OnTriggerEnter/Stay/Exit instead of touching: nothing bounces off it.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  const PhysicsMaterial& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial& material);

  // Offset of the shape from the object's origin, in the object's local space (it scales and
  // turns with the object).
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);

  // The enabled Rigidbody this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  // World-space box around the collider as the physics world sees it (collision margins
  // included), at the collider's current Transform.
  Bounds bounds() const;

  // The point of the collider nearest to `position` (world space); `position` itself when it
  // is inside. Exact for spheres, boxes, capsules and cylinders; see MeshCollider for meshes.
  virtual Vec3 ClosestPoint(Vec3 position) const = 0;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  explicit Collider(Shape shape) : shape_(shape) {}
  // A clone copies the settings; its place in the physics world is its own.
  Collider(const Collider& other);
  // Subclasses call this after changing a dimension.
  void ShapeChanged();

  // The object's world pose with the collider's centre applied, and its absolute lossyScale.
  Vec3 WorldCenter() const;
  Quat WorldRotation() const;
  Vec3 AbsoluteScale() const;

 private:
  friend class phys::BulletWorld;
  friend class phys::PhysicsQueries;

  Shape shape_;
  bool isTrigger_ = false;
  PhysicsMaterial material_;
  Vec3 center_{};
  PhysicsWorld* physics_ = nullptr;
  phys::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
