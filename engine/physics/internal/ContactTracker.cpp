#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderRecord.h"

#include <algorithm>

namespace engine::phys {
namespace {

constexpr uint64_t kTriggerBit = uint64_t{1} << 63;

Vec3 VelocityOf(const ProxyInfo& info, const btCollisionObject* object) {
  if (info.role == Role::Dynamic) return info.body->velocityBeforeStep;
  // Kinematic things report the velocity their last move implied; static ones zero.
  const btRigidBody* body = btRigidBody::upcast(object);
  return body ? FromBt(body->getLinearVelocity()) : Vec3{};
}

ContactTracker::Side SideOf(ColliderRecord* record, const ProxyInfo& info, const btCollisionObject* object) {
  return {record, record->owner, record->generation, record->incarnation, VelocityOf(info, object)};
}

}  // namespace

bool ContactTracker::InWorld(const Side& side) { return side.record->generation == side.generation; }

bool ContactTracker::Exists(const Side& side) {
  return side.record->incarnation == side.incarnation && side.record->owner != nullptr;
}

void ContactTracker::Update(btDispatcher& dispatcher) {
  if (roomWanted_ > 0) {
    for (std::vector<Pair>* list : {&collected_, &next_, &touching_, &exits_}) {
      if (list->capacity() < roomWanted_) list->reserve(roomWanted_);
    }
    if (order_.capacity() < roomWanted_) order_.reserve(roomWanted_);
    roomWanted_ = 0;
  }
  Collect(dispatcher);
  Compare();
}

void ContactTracker::ReadContacts(const btPersistentManifold& m, bool swap, Pair& pair) {
  const int points = m.getNumContacts();
  for (int j = 0; j < points && pair.contactCount < kMaxContacts; ++j) {
    const btManifoldPoint& p = m.getContactPoint(j);
    if (p.getDistance() > kTouchDistance) continue;
    Contact& c = pair.contacts[static_cast<std::size_t>(pair.contactCount++)];
    const Vec3 onA = FromBt(p.m_positionWorldOnA), onB = FromBt(p.m_positionWorldOnB);
    const Vec3 normal = FromBt(p.m_normalWorldOnB);  // Bullet's points from body 1 to body 0
    c.pointOnA = swap ? onB : onA;
    c.pointOnB = swap ? onA : onB;
    c.normal = swap ? -normal : normal;
    c.separation = p.getDistance();
  }
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
  collected_.clear();
  order_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const ProxyInfo* info0 = InfoOf(m->getBody0());
    const ProxyInfo* info1 = InfoOf(m->getBody1());
    if (!info0 || !info1) continue;
    const bool trigger = info0->isTrigger() || info1->isTrigger();
    // Nobody on either side would hear of it: no events, so no need to track the pair. Every
    // collider of a Bullet object sits on the object its info names, so most manifolds (balls
    // against boards and each other) end here, before their colliders are looked up.
    const uint8_t heard = trigger ? Component::kHearsTriggers : Component::kHearsCollisions;
    if (!((info0->object->hears() | info1->object->hears()) & heard)) continue;
    // Every point of one manifold comes from the same pair of compound children.
    const btManifoldPoint& first = m->getContactPoint(0);
    ColliderRecord* c0 = ColliderAt(*info0, first.m_index0);
    ColliderRecord* c1 = ColliderAt(*info1, first.m_index1);
    if (!c0 || !c1 || c0 == c1 || !c0->owner || !c1->owner) continue;
    const bool swap = c0->id > c1->id;
    Pair& pair = collected_.emplace_back();
    if (trigger) {
      // A trigger hears no points: that one overlaps is all it needs.
      for (int j = 0; j < points; ++j) {
        if (!(m->getContactPoint(j).getDistance() > 0.0f)) {
          pair.contactCount = 1;
          pair.contacts[0] = {};
          break;
        }
      }
    } else {
      ReadContacts(*m, swap, pair);
    }
    if (pair.contactCount == 0) {
      collected_.pop_back();
      continue;
    }
    pair.a = swap ? SideOf(c1, *info1, m->getBody1()) : SideOf(c0, *info0, m->getBody0());
    pair.b = swap ? SideOf(c0, *info0, m->getBody0()) : SideOf(c1, *info1, m->getBody1());
    pair.trigger = trigger;
    pair.key = (uint64_t{pair.a.record->id} << 32 | pair.b.record->id) | (trigger ? kTriggerBit : 0);
    order_.emplace_back(pair.key, static_cast<uint32_t>(collected_.size() - 1));
  }
  std::sort(order_.begin(), order_.end());
  next_.clear();
  for (const auto& [key, index] : order_) {
    const Pair& pair = collected_[index];
    if (!next_.empty() && next_.back().key == key) {
      // A compound body meets the other collider through several manifolds: one pair.
      Pair& into = next_.back();
      for (int j = 0; j < pair.contactCount && into.contactCount < kMaxContacts; ++j) {
        into.contacts[static_cast<std::size_t>(into.contactCount++)] = pair.contacts[static_cast<std::size_t>(j)];
      }
      continue;
    }
    next_.push_back(pair);
  }
}

void ContactTracker::AddExit(const Pair& pair) {
  if (!pair.entered) return;
  // A side that left the world hears nothing more; the other hears that it left, unless it
  // was destroyed and there is no collider to name.
  const bool aIn = InWorld(pair.a), bIn = InWorld(pair.b);
  Pair exit = pair;
  exit.event = Event::Exit;
  exit.contactCount = 0;
  exit.toA = aIn && (bIn || Exists(pair.b));
  exit.toB = bIn && (aIn || Exists(pair.a));
  if (exit.toA || exit.toB) exits_.push_back(exit);
}

void ContactTracker::Compare() {
  exits_.clear();
  std::size_t i = 0, j = 0;
  while (i < touching_.size() || j < next_.size()) {
    if (j == next_.size() || (i < touching_.size() && touching_[i].key < next_[j].key)) {
      AddExit(touching_[i++]);
      continue;
    }
    Pair& now = next_[j++];
    now.event = Event::Enter;
    now.entered = false;
    if (i < touching_.size() && touching_[i].key == now.key) {
      const Pair& before = touching_[i++];
      if (before.entered && InWorld(before.a) && InWorld(before.b)) {
        now.event = Event::Stay;
        now.entered = true;
      } else {
        // One side left and came back between the steps: the old contact ended.
        AddExit(before);
      }
    }
  }
  touching_.swap(next_);
}

}  // namespace engine::phys
