#pragma once
// engine/physics/internal/ProxyInfo: what the pair filter, the contact reader and the queries
// learn about a Bullet object. Every object we put in the Bullet world points to one.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>

namespace engine {
class GameObject;
}

namespace engine::phys {

struct BodyRecord;
struct ColliderRecord;

enum class Role : uint8_t {
  Dynamic,      // a Rigidbody that is not kinematic
  Kinematic,    // a kinematic Rigidbody
  Static,       // a solid collider without a Rigidbody (moved ones included)
  Trigger,      // a trigger collider without a Rigidbody
  BodyTrigger,  // a trigger collider on the object of a Rigidbody, following it
};

struct ProxyInfo {
  Role role = Role::Static;
  int layer = 0;
  const GameObject* object = nullptr;
  BodyRecord* body = nullptr;          // Dynamic and Kinematic
  ColliderRecord* collider = nullptr;  // Static, Trigger and BodyTrigger

  bool isTrigger() const { return role == Role::Trigger || role == Role::BodyTrigger; }
  bool movesWithRigidbody() const {
    return role == Role::Dynamic || role == Role::Kinematic || role == Role::BodyTrigger;
  }
};

inline const ProxyInfo* InfoOf(const btCollisionObject* object) {
  return object ? static_cast<const ProxyInfo*>(object->getUserPointer()) : nullptr;
}
// The collider of a contact or hit: `childIndex` names the compound child of a body.
ColliderRecord* ColliderAt(const ProxyInfo& info, int childIndex);

}  // namespace engine::phys
