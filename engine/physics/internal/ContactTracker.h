#pragma once
// engine/physics/internal/ContactTracker: which collider pairs touch, step after step.
//
// After each step it reads Bullet's contact manifolds into a list of touching pairs, sorted by
// pair key (the two colliders' creation ids, and whether it is a trigger pair), and compares
// it with the previous step's list (pairs that no component of either object hears are left
// out): new pairs are Enters, kept pairs Stays, lost pairs Exits.
// Everything an event needs is copied out of Bullet here, so delivering events touches no
// Bullet state, and the lists keep their capacity from step to step (no allocation once warm).
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace engine {
class Collider;
}

namespace engine::phys {

struct ColliderRecord;

class ContactTracker {
 public:
  // Solid pairs count as touching within this distance, so that a resting contact, whose
  // separation wanders around zero, does not flicker between Enter and Exit.
  static constexpr float kTouchDistance = 0.005f;
  static constexpr int kMaxContacts = 4;

  enum class Event : uint8_t { Enter, Stay, Exit };

  // Seen from side a: the normal points from b toward a.
  struct Contact {
    Vec3 pointOnA;
    Vec3 pointOnB;
    Vec3 normal;
    float separation;
  };

  // One side of a pair, as it was when the pair was recorded.
  struct Side {
    ColliderRecord* record;
    Collider* collider;
    uint32_t generation;
    uint32_t incarnation;
    Vec3 velocity;  // before the step
  };

  struct Pair {
    // Everything but the points, which are written as they are read (most pairs have one or two).
    Pair() {}  // not `= default`: value-initialising would clear the points too
    uint64_t key = 0;
    Side a{};  // the collider made first
    Side b{};
    bool trigger = false;
    Event event = Event::Enter;
    bool entered = false;         // its Enter has been delivered, in this step or an earlier one
    bool toA = false, toB = false;  // for an Exit: the sides that hear it
    int contactCount = 0;         // a trigger pair's is 1 and its points are not read
    std::array<Contact, kMaxContacts> contacts;
  };

  // Reads the pairs touching after a step and works out the events.
  void Update(btDispatcher& dispatcher);
  // Room for `pairs` touching pairs in every list, kept ready while the level loads: a moment
  // busier than any before would otherwise reach the heap in the middle of play. Made at the
  // next update, not at once: the lists may be being read by event delivery when asked (a query
  // from a contact callback places what it finds, and records grow).
  void Reserve(std::size_t pairs) { roomWanted_ = std::max(roomWanted_, pairs); }
  // Enter and Stay events of the last update, in key order; dispatch marks them entered.
  std::vector<Pair>& touching() { return touching_; }
  // Exit events of the last update, in key order.
  const std::vector<Pair>& exits() const { return exits_; }

  static bool InWorld(const Side& side);   // has not left the world since recorded
  static bool Exists(const Side& side);    // the collider has not been destroyed since

 private:
  void Collect(btDispatcher& dispatcher);
  // The points of a solid pair's manifold within touching distance, seen from side a.
  static void ReadContacts(const btPersistentManifold& m, bool swap, Pair& pair);
  void Compare();
  void AddExit(const Pair& pair);

  std::vector<Pair> collected_;  // manifold order
  std::vector<std::pair<uint64_t, uint32_t>> order_;
  std::vector<Pair> next_;
  std::vector<Pair> touching_;
  std::vector<Pair> exits_;
  std::size_t roomWanted_ = 0;
};

}  // namespace engine::phys
