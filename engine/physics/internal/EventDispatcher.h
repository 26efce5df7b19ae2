#pragma once
// engine/physics/internal/EventDispatcher: delivers a step's contact and trigger events.
//
// Exits first, then Enters and Stays, each in pair order. An event goes to every live
// component of one side's object, then of the other's. Before each component it checks that
// the receiving collider is still in the world, so a callback that deactivates its own object
// (a ball returned to its pool) ends that object's share of the event, and of every later one.
#include "engine/physics/internal/ContactTracker.h"

namespace engine::phys {

class EventDispatcher {
 public:
  static void Dispatch(ContactTracker& tracker);

 private:
  static void Deliver(const ContactTracker::Pair& pair, bool toA, ContactTracker::Event event);
};

}  // namespace engine::phys
