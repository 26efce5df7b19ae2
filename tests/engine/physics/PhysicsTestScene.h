/*
 * Gives physics tests a fixture that spawns balls, boxes and trigger boxes in the scene, advances
 * the world in fixed steps and records what the objects feel. A test builds its objects, calls Log
 * on those whose events matter, runs Steps and then checks transforms, bodies or the recorded
 * lists. The logging component holds pointers to the fixture's two vectors, so events of all
 * logged objects end up in one sequence, in order of arrival.
 */
#pragma once
// A world with physics and a few ready-made objects, for the physics tests.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

namespace physics_test {

using engine::Quat;
using engine::Vec3;

// Writes every physics event its object receives into a shared log, as "object.Event(other)".
class EventLog : public engine::Behaviour<EventLog> {
 public:
  // Neither list is owned; a null pointer turns that kind of recording off.
  std::vector<std::string>* log = nullptr;
  std::vector<engine::Collision>* collisions = nullptr;

  void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other); }
  void OnTriggerExit(engine::Collider& other) override { Add("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { Add("CollisionEnter", *c.collider, &c); }
  void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", *c.collider, &c); }
  void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", *c.collider, &c); }

 private:
  // Trigger events pass no collision, so they add a line to the log but nothing to the collisions.
  void Add(const char* event, engine::Collider& other, const engine::Collision* c = nullptr) {
    if (log) log->push_back(gameObject().name() + "." + event + "(" + other.gameObject().name() + ")");
    if (c && collisions) collisions->push_back(*c);
  }
};

// Repeated lines (a Stay every step) shown once, so that tests can state the order of events.
inline std::vector<std::string> Collapsed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    // Only adjacent repeats merge: Enter, Stay, Stay, Exit, Enter becomes Enter, Stay, Exit,
    // Enter, while alternating lines of two objects all remain.
    if (out.empty() || out.back() != line) out.push_back(line);
  }
  return out;
}

class PhysicsTest : public testing_support::WorldFixture {
 protected:
  // In microseconds: 50 steps make one second at time scale 1.
  static constexpr int64_t kStep = 20'000;  // one frame = exactly one physics step

  engine::PhysicsWorld& physics() { return world->GetModule<engine::PhysicsWorld>(); }
  void Steps(int count) { Frames(count, kStep); }

  engine::GameObject& Ball(const std::string& name, Vec3 position, float radius = 0.2f, bool continuous = true) {
    engine::GameObject& ball = scene().CreateObject(name);
    ball.transform().localPosition = position;
    ball.AddComponent<engine::SphereCollider>().SetRadius(radius);
    ball.AddComponent<engine::Rigidbody>().SetCollisionDetectionContinuous(continuous);
    return ball;
  }

  // No Rigidbody is added, so the box is a static collider until a test gives it one.
  engine::GameObject& Box(const std::string& name, Vec3 position, Vec3 size, Quat rotation = {}) {
    engine::GameObject& box = scene().CreateObject(name);
    box.transform().localPosition = position;
    box.transform().localRotation = rotation;
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    return box;
  }

  engine::GameObject& TriggerBox(const std::string& name, Vec3 position, Vec3 size) {
    engine::GameObject& box = Box(name, position, size);
    box.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    return box;
  }

  EventLog& Log(engine::GameObject& object) {
    EventLog& log = object.AddComponent<EventLog>();
    log.log = &events;
    log.collisions = &collisions;
    return log;
  }

  // The object must have a Rigidbody, as the result is dereferenced unchecked.
  static engine::Rigidbody& Body(engine::GameObject& object) { return *object.GetComponent<engine::Rigidbody>(); }

  // Both lists grow through the whole test, and their indices differ once triggers are logged.
  std::vector<std::string> events;
  std::vector<engine::Collision> collisions;
};

}  // namespace physics_test
