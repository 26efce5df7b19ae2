/*
 * Runs one ball from release to pool: it may turn gold, is pushed by fields, caught and thrown by
 * dummies, and paid for at collectors. `throwing` is true while a hand holds the ball, and
 * `catchable` says whether a dummy may take it. Turning gold does not change this object: it goes
 * back to the pool and the spawner releases a gold ball in its place. Both pooling and disabling
 * clear state that the next release relies on.
 */
#include "game/levels/DummyBall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "game/balls/ForceField.h"
#include "game/balls/GoldRoll.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/levels/Dummy.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/machine/Hall.h"

#include <algorithm>

namespace {
bool IsStarBall(const engine::GameObject& object) {
  const auto* bonus = object.GetComponent<BallBonus>();
  return bonus && bonus->goldType == BallBonus::GoldType::Star;
}
}  // namespace

void DummyBall::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
}

void DummyBall::OnEnable() {
  if (DummyBallsSpawner::instance) ++DummyBallsSpawner::instance->ballsInPlay;
  started = true;
  throwing = false;
  catchable = true;
  // The parent's forward direction gives the starting velocity, so the ball must be parented
  // before it is enabled.
  if (rb && transform().parent()) rb->SetVelocity(transform().parent()->forward());
  // Kept last because it can send this ball straight back to the pool, after the count and flags
  // above are set.
  TryToGold();
}

void DummyBall::OnDisable() {
  if (DummyBallsSpawner::instance) --DummyBallsSpawner::instance->ballsInPlay;
  // Forgotten so that in its next life the ball can be caught by the same dummy.
  lastDummy = nullptr;
}

void DummyBall::Update() {
  if (!throwing) return;
  // A 0.1 s frame closes 0.3 of the distance and leaves 0.7. The cap at 1 stops a long frame from
  // carrying the ball past the hand.
  const float share = std::min(1.0f, kPullPerSecond * engine::Time::deltaTime());
  transform().localPosition = transform().localPosition * (1 - share);
}

bool DummyBall::TryToGold() {
  if (gold) return false;
  if (const auto type = GoldRoll::Sure(gold100perc)) {
    TurnGold(*type);
    return true;
  }
  return CoinRoll();
}

bool DummyBall::CoinRoll() {
  const auto type = GoldRoll::Coin();
  if (type) TurnGold(*type);
  return type.has_value();
}

void DummyBall::TurnGold(BallBonus::GoldType type) {
  // Position and velocity are read before pooling, which can change the ball's parent and body, so
  // the gold ball carries on from the same spot.
  const engine::Vec3 position = transform().position();
  const engine::Vec3 velocity = rb ? rb->velocity() : engine::Vec3{};
  ReturnToPool();
  if (DummyBallsSpawner::instance) DummyBallsSpawner::instance->SpawnNewGoldBall(position, velocity, type);
}

void DummyBall::ReturnToPool() {
  DummyBallsSpawner* spawner = DummyBallsSpawner::instance;
  // Has to come before deactivation: OnDisable clears `lastDummy`, which LeaveHand needs to free
  // the dummy's hand.
  LeaveHand();
  gameObject().SetActive(false);
  if (!spawner) return;
  if (gold) {
    spawner->EnqueueGold(gameObject());
  } else {
    spawner->Enqueue(gameObject());
  }
}

void DummyBall::OnTriggerEnter(engine::Collider& other) {
  // Skips a ball already pooled, which would otherwise be paid for again, and a held one, which
  // only its dummy may move.
  if (!gameObject().activeInHierarchy() || throwing) return;
  if (other.CompareTag("FinishHall")) {
    DropInto(other, true);
  } else if (other.CompareTag("Hall")) {
    DropInto(other, false);
  } else if (other.CompareTag("Force field")) {
    Push(other, true);
  }
}

void DummyBall::OnTriggerStay(engine::Collider& other) {
  if (!gameObject().activeInHierarchy()) return;
  if (other.CompareTag("Force Field Stay")) {
    Push(other, false);
    return;
  }
  if (!catchable || !other.CompareTag("Dummy")) return;
  Dummy* dummy = other.GetComponent<Dummy>();
  if (!dummy || dummy == lastDummy) return;
  // Remembered before the offer, so a ball refused by a busy dummy is not offered to it again on
  // each step but passes by.
  lastDummy = dummy;
  bool got = false;
  dummy->OnBallCatch(*this, got);
}

void DummyBall::DropInto(engine::Collider& hallCollider, bool last) {
  Hall* hall = hallCollider.GetComponent<Hall>();
  if (!hall) return;
  // The ball goes on only if this is not the finish and the object the collector depends on is
  // active; otherwise its run ends here.
  const bool rollsOn = !last && hall->partActiveRequaired && hall->partActiveRequaired->activeInHierarchy();
  if (rollsOn) {
    if (!gold) CoinRoll();
  } else {
    // A star ball that reaches the end uncollected is reported as failed, before pooling takes it
    // out of play.
    if (gold && IsStarBall(gameObject()) && GoldBallsController::instance) GoldBallsController::instance->FailBall();
    ReturnToPool();
  }
  // Paid whatever became of the ball: it did reach the collector.
  if (DummyBallsSpawner::instance) DummyBallsSpawner::instance->PayCollector(*hall);
}

void DummyBall::Push(engine::Collider& field, bool once) {
  auto* forceField = field.GetComponent<ForceField>();
  if (!forceField || !rb || throwing) return;
  rb->SetVelocity({});
  // Entering a field gives a single impulse, staying in one a force on each call; the velocity is
  // cleared first in both cases.
  rb->AddForce(forceField->Direction() * forceField->force, once ? engine::ForceMode::Impulse : engine::ForceMode::Force);
}

void DummyBall::HoldIn(engine::Transform& hand) {
  if (rb) {
    rb->SetVelocity({});
    rb->SetKinematic(true);
  }
  transform().SetParent(&hand, false);
  transform().localPosition = {};
  throwing = true;
  catchable = false;
}

void DummyBall::LeaveHand() {
  if (!throwing) return;
  throwing = false;
  if (rb) rb->SetKinematic(false);
  // Keeping the world position lets the ball leave the hand without a jump.
  if (DummyBallsSpawner::instance) transform().SetParent(DummyBallsSpawner::instance->parent, true);
  // The hand is free again, so its dummy neither throws this ball later nor refuses the next.
  if (lastDummy && lastDummy->myDummyBall == this) lastDummy->myDummyBall = nullptr;
}

void DummyBall::ThrowFromDummy(engine::Vec3 dir) {
  // Kinematic mode ends before the velocity is set, so the throw acts on a body that physics moves
  // again.
  if (rb) rb->SetKinematic(false);
  if (DummyBallsSpawner::instance) transform().SetParent(DummyBallsSpawner::instance->parent, true);
  if (rb) rb->SetVelocity(dir);
  throwing = false;
  // `lastDummy` stays set after a throw, so the thrower cannot catch its own ball; other dummies
  // can from the next frame.
  StartCoroutine(CatchableNextFrame());
}

engine::Routine DummyBall::CatchableNextFrame() {
  co_await engine::NextFrame{};
  catchable = true;
}
