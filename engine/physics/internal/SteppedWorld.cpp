#include "engine/physics/internal/SteppedWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace engine::phys {

// The broadphase keeps the ends of every box sorted along each axis and moves only the ends of
// what moved, a few places a step. A machine is a few dozen balls rolling along still boards:
// the bounding-volume tree put a moving ball back into the tree and searched both its trees
// again every few steps, which cost a water or dummy level's simulation a fifth of its
// instructions. The bounds are far beyond any machine (they span tens of metres); an end outside
// them counts as on them, so a box out there still meets everything it overlaps, only more.
std::unique_ptr<SortedBroadphase> SteppedWorld::MakeBroadphase() {
  const btVector3 reach(1024, 1024, 1024);
  return std::make_unique<SortedBroadphase>(-reach, reach, kMostObjects);
}

void SteppedWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  const auto* broadphase = static_cast<const SortedBroadphase*>(getBroadphase());
  if (broadphase->getNumHandles() >= static_cast<unsigned>(kMostObjects) - 1) {
    log::Error("physics: more than " + std::to_string(kMostObjects - 1) + " objects in the world; this one is left out");
    return;
  }
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}

void SteppedWorld::Reserve(int objects) {
  if (objects <= m_collisionObjects.capacity()) return;
  objects = std::max(objects, 2 * m_collisionObjects.capacity());
  m_collisionObjects.reserve(objects);
  m_nonStaticRigidBodies.reserve(objects);
  sweepers_.reserve(objects);
  // Sized anew for the objects in the world at each step; shrinking keeps the room.
  getSimulationIslandManager()->getUnionFind().allocate(objects);
}

// The library predicts every awake body's next pose here a second time, from the same pose and
// velocities as the prediction it made just before and kept as the body's interpolation pose,
// only to see whether the body moves far enough to need a sweep. Those few it is handed in the
// order it would have met them; it predicts their poses again, so the test below only needs to
// keep every body it would sweep (a hair wider, in case this file's arithmetic rounds otherwise).
void SteppedWorld::createPredictiveContacts(btScalar timeStep) {
  releasePredictiveContacts();
  sweepers_.resize(0);
  const bool continuous = getDispatchInfo().m_useContinuous;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    body->setHitFraction(1.f);
    if (!continuous || !body->isActive() || body->isStaticOrKinematicObject()) continue;
    const btScalar threshold = body->getCcdSquareMotionThreshold();
    if (threshold == btScalar(0)) continue;
    const btVector3 motion = body->getInterpolationWorldTransform().getOrigin() - body->getWorldTransform().getOrigin();
    if (motion.length2() > threshold * btScalar(0.999)) sweepers_.push_back(body);
  }
  if (sweepers_.size() > 0) createPredictiveContactsInternal(&sweepers_[0], sweepers_.size(), timeStep);
}

// The library walks every object of the world, boards included, to find the awake kinematic
// ones; they are all among its moving bodies, since nothing static is made kinematic while in
// the world (it goes out and in again). Each body's velocities depend on it alone, so the order
// does not matter.
void SteppedWorld::saveKinematicState(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
  }
}

}  // namespace engine::phys
