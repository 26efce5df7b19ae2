#pragma once
// engine/physics/Collision: what OnCollisionEnter/Stay/Exit tell about a contact.
//
// Always seen from the receiving object: `collider` is the other one, normals point from the
// other collider toward the receiver. The points are copied into a fixed array when the event
// is recorded, so that delivering it allocates nothing and reads nothing from the physics
// library.
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

#include <array>

namespace engine {

class Rigidbody;

struct ContactPoint {
  Vec3 point;               // on the other collider's surface, world space
  Vec3 normal;              // unit, from the other collider toward the receiver
  float separation = 0.0f;  // metres; negative while the two overlap
};

struct Collision {
  static constexpr int kMaxContacts = 4;  // a contact manifold keeps at most four points

  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's rigidbody; null when it is static
  // The receiver's velocity minus the other's, both taken before the step resolved the
  // contact: its length is the impact speed. Zero in OnCollisionExit.
  Vec3 relativeVelocity;
  int contactCount = 0;  // 0 in OnCollisionExit
  std::array<ContactPoint, kMaxContacts> contacts{};

  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
  GameObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
};

}  // namespace engine
