/*
 * Moves one brick between conveyors, a dummy's hand and the building that ends its run. Collisions
 * set or clear `onMover`, and Update then holds the conveyor's velocity or, while `throwing` is
 * set, draws the brick to the hand. HoldIn and ThrowFromDummy are called by the dummy, and the
 * brick returns to its spawner after hitting the building or falling too low.
 */
#include "game/levels/DummyBrick.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "game/levels/Dummy.h"
#include "game/levels/DummyBrickParticleSpawner.h"
#include "game/levels/DummyBricksSpawner.h"

#include <algorithm>

void DummyBrick::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
}

void DummyBrick::OnEnable() {
  // `started` is still false on the first enable, so only a reused brick has its old velocity
  // cleared.
  if (started && rb) rb->SetVelocity({});
  started = true;
  onMover = false;
  catchable = true;
  throwing = false;
}

void DummyBrick::Update() {
  if (transform().position().y < kFallOutHeight) {  // missed everything: back to the pool
    if (DummyBricksSpawner::instance) DummyBricksSpawner::instance->Enqueue(gameObject());
    return;
  }
  if (throwing) {
    // A 0.1 s frame closes a quarter of the distance; the cap at 1 prevents overshooting on a long
    // frame.
    const float share = std::min(1.0f, kPullPerSecond * engine::Time::deltaTime());
    transform().localPosition = transform().localPosition * (1 - share);
  } else if (onMover && rb) {
    // Set again every frame, so gravity, friction and knocks do not wear down the conveyor's
    // speed.
    rb->SetVelocity(vel);
  }
}

void DummyBrick::OnTriggerEnter(engine::Collider& other) {
  if (!catchable || !other.CompareTag("Dummy")) return;
  Dummy* dummy = other.GetComponent<Dummy>();
  // A dummy that does not take bricks is passed over without being remembered.
  if (!dummy || dummy == lastDummy || !dummy->brick) return;
  lastDummy = dummy;
  dummy->OnBallCatch(*this);
}

void DummyBrick::OnCollisionEnter(const engine::Collision& collision) {
  // A held brick ignores contacts, so touching the building in a dummy's hand does not end it.
  if (!collision.collider || throwing) return;
  if (collision.collider->CompareTag("Dummy Building")) {
    if (DummyBrickParticleSpawner::instance) DummyBrickParticleSpawner::instance->SpawnNew(transform().position());
    if (DummyBricksSpawner::instance) DummyBricksSpawner::instance->Enqueue(gameObject());
    return;
  }
  if (collision.collider->CompareTag("Dummy Mover")) {
    const engine::Transform& mover = collision.collider->transform();
    // The mover's first child, if it has one, gives the direction of travel; otherwise the mover's
    // own forward does.
    const engine::Transform* arrow = mover.children().empty() ? &mover : mover.children().front();
    onMover = true;
    vel = arrow->forward() * speed;
  }
}

void DummyBrick::OnCollisionExit(const engine::Collision& collision) {
  if (collision.collider && collision.collider->CompareTag("Dummy Mover")) onMover = false;
}

void DummyBrick::HoldIn(engine::Transform& hand) {
  if (rb) {
    rb->SetVelocity({});
    rb->SetKinematic(true);
  }
  transform().SetParent(&hand, false);
  transform().localPosition = {};
  // Only OnEnable sets this back, so a brick is caught at most once before it is reused.
  catchable = false;
  onMover = false;
  throwing = true;
}

void DummyBrick::ThrowFromDummy(engine::Vec3 dir) {
  if (rb) rb->SetKinematic(false);
  // Reparented with its world position kept, so it flies on from the hand and no longer follows
  // the dummy.
  if (DummyBricksSpawner::instance) transform().SetParent(&DummyBricksSpawner::instance->transform(), true);
  if (rb) rb->SetVelocity(dir);
  throwing = false;
}
