#include "engine/physics/internal/EventDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/internal/ColliderRecord.h"
#include "engine/core/GuardedCall.h"

namespace engine::phys {

using Event = ContactTracker::Event;
using Pair = ContactTracker::Pair;

namespace {
uint8_t Heard(const Pair& pair, Event event) {
  if (event == Event::Stay) return pair.trigger ? Component::kHearsTriggerStay : Component::kHearsCollisionStay;
  return pair.trigger ? Component::kHearsTriggers : Component::kHearsCollisions;
}

bool HeardBySide(const Pair& pair, bool a) {
  return ((a ? pair.a : pair.b).collider->gameObject().hears() & Heard(pair, Event::Stay)) != 0;
}
}  // namespace

void EventDispatcher::Dispatch(ContactTracker& tracker) {
  for (const Pair& pair : tracker.exits()) {
    if (pair.toA) Deliver(pair, true, Event::Exit);
    if (pair.toB) Deliver(pair, false, Event::Exit);
  }
  auto& touching = tracker.touching();
  for (Pair& pair : touching) {
    // A side that left the world during this pass takes no part in later events.
    if (!ContactTracker::InWorld(pair.a) || !ContactTracker::InWorld(pair.b)) continue;
    pair.entered = true;
    // A resting contact goes on step after step; most objects only care how it began and ended.
    if (pair.event == Event::Stay && !HeardBySide(pair, true) && !HeardBySide(pair, false)) continue;
    Deliver(pair, true, pair.event);
    // Begun is begun: the other side hears of it even if the first side has just gone.
    Deliver(pair, false, pair.event);
  }
}

void EventDispatcher::Deliver(const Pair& pair, bool toA, Event event) {
  const ContactTracker::Side& self = toA ? pair.a : pair.b;
  const ContactTracker::Side& other = toA ? pair.b : pair.a;
  // The other collider may have left the world, but it must still exist to be named.
  if (!ContactTracker::InWorld(self) || !ContactTracker::Exists(other)) return;
  Collider& receiver = *self.collider;
  Collider& otherCollider = *other.collider;
  if (!(receiver.gameObject().hears() & Heard(pair, event))) return;

  Collision collision;
  if (!pair.trigger) {
    collision.collider = &otherCollider;
    collision.rigidbody = otherCollider.attachedRigidbody();
    if (event != Event::Exit) {
      collision.relativeVelocity = self.velocity - other.velocity;
      collision.contactCount = pair.contactCount;
      for (int i = 0; i < pair.contactCount; ++i) {
        const ContactTracker::Contact& c = pair.contacts[static_cast<std::size_t>(i)];
        ContactPoint& out = collision.contacts[static_cast<std::size_t>(i)];
        out.point = toA ? c.pointOnB : c.pointOnA;
        out.normal = toA ? c.normal : -c.normal;
        out.separation = c.separation;
      }
    }
  }

  GameObject& object = receiver.gameObject();
  const auto& components = object.components();
  // By index: a callback may add components to the object.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (!ContactTracker::InWorld(self)) return;
    Component& c = *components[i];
    if (!c.isActiveAndEnabled()) continue;
    if (pair.trigger) {
      switch (event) {
        case Event::Enter: GuardedCall(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(otherCollider); }); break;
        case Event::Stay: GuardedCall(c, "OnTriggerStay", [&] { c.OnTriggerStay(otherCollider); }); break;
        case Event::Exit: GuardedCall(c, "OnTriggerExit", [&] { c.OnTriggerExit(otherCollider); }); break;
      }
    } else {
      switch (event) {
        case Event::Enter: GuardedCall(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); }); break;
        case Event::Stay: GuardedCall(c, "OnCollisionStay", [&] { c.OnCollisionStay(collision); }); break;
        case Event::Exit: GuardedCall(c, "OnCollisionExit", [&] { c.OnCollisionExit(collision); }); break;
      }
    }
  }
}

}  // namespace engine::phys
