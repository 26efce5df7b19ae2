#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/SortedBroadphase.h"

#include <memory>

namespace engine::phys {

// The physics library's world with its lists given room up front, and two stages of its step
// done with less work and the same results to the bit.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  // Objects the broadphase has room for; its handles are all made with it.
  static constexpr int kMostObjects = 8192;

  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  static std::unique_ptr<SortedBroadphase> MakeBroadphase();
  void Reserve(int objects);
  // A full broadphase would hand out its end marker as a handle and corrupt itself: one more
  // object is left out, with a log line.
  void addRigidBody(btRigidBody* body, int group, int mask) override;

 protected:
  void createPredictiveContacts(btScalar timeStep) override;
  void saveKinematicState(btScalar timeStep) override;

 private:
  btAlignedObjectArray<btRigidBody*> sweepers_;
};

}  // namespace engine::phys
