#pragma once
// engine/physics/internal/ColliderRecord: the Bullet side of one Collider.
//
// Records are pooled by the BulletWorld and live as long as it does. A pair remembered from
// the previous step may name a record whose collider has left the world since, or was
// destroyed and the record reused: `generation` (bumped whenever the collider leaves the
// world) and `incarnation` (bumped when the record is released) tell which.
#include "engine/core/Math.h"
#include "engine/physics/internal/ProxyInfo.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::phys {

struct ColliderRecord {
  // --- identity
  Collider* owner = nullptr;  // null while the record is in the pool
  GameObject* object = nullptr;  // the owner's, for the step's passes over every collider
  uint32_t id = 0;            // order of creation; orders pairs and so events
  uint32_t generation = 0;
  uint32_t incarnation = 0;
  bool active = false;  // the component is enabled on an active object
  bool queued = false;  // waiting to be put in place

  // --- shape, built for the collider's dimensions at builtScale (centre not included)
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;  // read by a triangle-mesh shape
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  Vec3 builtScale{1, 1, 1};
  bool shapeDirty = true;
  uint64_t shapeSerial = 0;  // new for every build: tells a body its child changed
  bool convexShape = true;
  float innerRadius = 0.0f;  // of the largest sphere about the centre inside the shape
  float volume = 0.0f;

  // --- place: part of a body's shape (hosted) or an object of its own (standalone)
  BodyRecord* body = nullptr;  // the hosting body, or the body a trigger follows
  bool hosted = false;
  std::unique_ptr<btRigidBody> standalone;  // made on first standalone use, kept for reuse
  ProxyInfo proxy;
  bool inWorld = false;  // the standalone object is in the Bullet world
  bool queryOnly = false;  // in the query world (its layer meets none), not the stepped one
  int listIndex = -1;    // in BulletWorld's list of standalone objects, or the query world's
  int moverIndex = -1;   // in its list of those whose pose is looked at every step
  bool watched = false;  // still: its transform's watch tells the step when to look
  bool moved = false;    // a Transform move has made it kinematic
  Vec3 lastPosition;     // the object's world pose and scale last given to Bullet
  Quat lastRotation;
  Vec3 lastScale{1, 1, 1};
  uint64_t poseStamp = 0;           // the transform's worldStamp() when the pose above was taken
  bool poseMayHaveChanged = false;  // found by the step's check, acted on when it pushes poses
  int placedLayer = -1;
  bool warnedAboutParent = false;
  bool warnedAboutConcave = false;

  // --- scratch of one query
  uint32_t queryStamp = 0;
  int queryIndex = -1;

  // Everything but the counters, for a record taken from the pool.
  void Reset() {
    const uint32_t g = generation, i = incarnation;
    *this = ColliderRecord{};
    generation = g;
    incarnation = i;
  }
};

}  // namespace engine::phys
