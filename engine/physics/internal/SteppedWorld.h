#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::phys {

// The physics library's world with its lists given room up front, and two stages of its step
// done with less work and the same results to the bit.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void Reserve(int objects);

 protected:
  void createPredictiveContacts(btScalar timeStep) override;
  void saveKinematicState(btScalar timeStep) override;

 private:
  btAlignedObjectArray<btRigidBody*> sweepers_;
};

}  // namespace engine::phys
