#pragma once
// engine/physics/internal/BodyRecord: the Bullet side of one Rigidbody.
#include "engine/core/Math.h"
#include "engine/physics/internal/ProxyInfo.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::phys {

struct ColliderRecord;

struct BodyRecord {
  Rigidbody* owner = nullptr;
  GameObject* object = nullptr;  // the owner's, for the step's passes over every body
  std::unique_ptr<btRigidBody> body;  // made when the component is first enabled
  std::unique_ptr<btCompoundShape> compound;
  ProxyInfo proxy;

  // Shape as built: child i of the compound, or the one shape used directly.
  std::vector<ColliderRecord*> children;
  std::vector<uint64_t> childSerials;
  Vec3 centerOfMass;  // object-local, scaled; set through SetCenterOfMass
  // The centre of mass in the world for the object's pose, and the object's origin for the
  // centre's. A ball is centred on its object: a rotated vector of +0 is +0 to the bit, so the
  // rotation is skipped and only the sum is kept, whose zero signs are those of the full sum.
  Vec3 CentreAt(Vec3 position, Quat rotation) const {
    return Centred() ? position + Vec3{} : position + rotation * centerOfMass;
  }
  Vec3 OriginAt(Vec3 centre, Quat rotation) const {
    return Centred() ? centre - Vec3{} : centre - rotation * centerOfMass;
  }
  bool Centred() const { return centred; }
  void SetCenterOfMass(Vec3 com) {
    constexpr Vec3 kOrigin{};
    centerOfMass = com;
    centred = std::memcmp(&centerOfMass, &kOrigin, sizeof(Vec3)) == 0;
  }
  bool centred = true;  // the centre of mass is +0 to the bit: looked at once, not every pose
  Vec3 localScaleBuilt{1, 1, 1};
  bool convexShape = false;
  float innerRadius = 0.0f;

  bool active = false;
  bool queued = false;
  bool inWorld = false;
  bool queryOnly = false;     // in the query world (kinematic, its layer meets none)
  bool shapeDirty = true;     // centre of mass or scale changed
  bool settingsDirty = true;  // mass, kinematic flag or CCD changed
  int listIndex = -1;         // in BulletWorld's list of bodies in the world, or the query world's
  bool kinematic = false;     // as built

  // The Transform's local pose as last written (dynamic) and the world pose last given to
  // Bullet (kinematic): a difference means game code moved the object.
  Vec3 writtenPosition;
  Quat writtenRotation;
  uint64_t writtenStamp = 0;  // the Transform's localStamp() then: while it stands, nothing was written
  Vec3 lastWorldPosition;
  Quat lastWorldRotation;
  uint64_t poseStamp = 0;  // in the query world: the Transform's worldStamp() when the pose above was taken
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vec3 movePosition;
  Quat moveRotation;

  Vec3 velocityBeforeStep;
  bool activeBeforeStep = false;
};

}  // namespace engine::phys
