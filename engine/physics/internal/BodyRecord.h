#pragma once
// engine/physics/internal/BodyRecord: the Bullet side of one Rigidbody.
#include "engine/core/Math.h"
#include "engine/physics/internal/ProxyInfo.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace engine::phys {

struct ColliderRecord;

struct BodyRecord {
  Rigidbody* owner = nullptr;
  std::unique_ptr<btRigidBody> body;  // made when the component is first enabled
  std::unique_ptr<btCompoundShape> compound;
  ProxyInfo proxy;

  // Shape as built: child i of the compound, or the one shape used directly.
  std::vector<ColliderRecord*> children;
  std::vector<uint64_t> childSerials;
  Vec3 centerOfMass;  // object-local, scaled
  Vec3 localScaleBuilt{1, 1, 1};
  bool convexShape = false;
  float innerRadius = 0.0f;

  bool active = false;
  bool queued = false;
  bool inWorld = false;
  bool shapeDirty = true;     // centre of mass or scale changed
  bool settingsDirty = true;  // mass, kinematic flag or CCD changed
  int listIndex = -1;         // in BulletWorld's list of bodies in the world
  bool kinematic = false;     // as built

  // The Transform's local pose as last written (dynamic) and the world pose last given to
  // Bullet (kinematic): a difference means game code moved the object.
  Vec3 writtenPosition;
  Quat writtenRotation;
  uint64_t writtenStamp = 0;  // the Transform's localStamp() then: while it stands, nothing was written
  Vec3 lastWorldPosition;
  Quat lastWorldRotation;
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vec3 movePosition;
  Quat moveRotation;

  Vec3 velocityBeforeStep;
  bool activeBeforeStep = false;
};

}  // namespace engine::phys
