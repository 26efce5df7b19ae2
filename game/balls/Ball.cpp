/*
 * Takes a ball from being switched on to being back in its queue. Enabling a plain ball lists it
 * with the spawner and makes the first gold check; after that, trigger contacts pay collectors or
 * push it, while a slow polling routine catches balls that dropped out. The exits here go through
 * ReturnToPool, and turning gold is such an exit too: the plain ball leaves and a separate gold
 * ball takes over its motion.
 */
#include "game/balls/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/ForceField.h"
#include "game/balls/GoldRoll.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/camera/CMController.h"
#include "game/machine/Hall.h"

namespace {
// Balls below this height have left the machine.
constexpr float kFallOutHeight = -30.0f;
constexpr float kFallCheckSeconds = 2.0f;

bool IsStarBall(const Ball& ball) {
  return ball.gold && ball.bonus && ball.bonus->goldType == BallBonus::GoldType::Star;
}
}  // namespace

void Ball::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!bonus) bonus = GetComponent<BallBonus>();
}

void Ball::OnEnable() {
  BallsSpawner* spawner = BallsSpawner::instance;
  if (!gold) {
    if (rb && transform().parent()) rb->SetVelocity(transform().parent()->forward());
    if (spawner) spawner->AddActive(*this);
    // TurnGold has already put this ball back in its queue, so it must start no fall check and use
    // up no queued colour.
    if (TryToGold()) return;
  }
  StartCoroutine(FallCheck());
  if (CMController::instance && !CMController::instance->colorsQueue.empty()) {
    color = CMController::instance->colorsQueue.pop();
  } else {
    color = defColor;
  }
}

void Ball::OnDisable() {
  if (BallsSpawner::instance) BallsSpawner::instance->RemoveActive(*this);
}

bool Ball::TryToGold() {
  if (gold) return false;
  // A type from the sure roll settles it; the coin roll is made only when there is none.
  if (const auto type = GoldRoll::Sure(gold100perc)) {
    TurnGold(*type);
    return true;
  }
  return CoinGoldCheck();
}

bool Ball::CoinGoldCheck() { return CoinGoldRoll(nullptr); }

bool Ball::CoinGoldRoll(const engine::Collider* insideHall) {
  const auto type = GoldRoll::Coin();
  if (type) TurnGold(*type, insideHall);
  return type.has_value();
}

void Ball::TurnGold(BallBonus::GoldType type, const engine::Collider* insideHall) {
  // Position and velocity are read while the ball is still in play, because the gold ball has to
  // carry on from them.
  const engine::Vec3 position = transform().position();
  const engine::Vec3 velocity = rb ? rb->velocity() : engine::Vec3{};
  ReturnToPool();
  if (!BallsSpawner::instance) return;
  engine::GameObject& goldBall = BallsSpawner::instance->SpawnNewGoldBall(position, velocity, type);
  // Names the collector the new ball already sits in, so that its own contact there is not paid
  // again; null when the ball turned gold on release.
  if (auto* ball = goldBall.GetComponent<Ball>()) ball->bornInHall = insideHall;
}

engine::Routine Ball::FallCheck() {
  while (true) {
    // Counted in real time, so a faster or frozen game does not change how often the height is
    // checked.
    co_await engine::WaitForSecondsRealtime(kFallCheckSeconds);
    if (transform().position().y < kFallOutHeight) {
      if (IsStarBall(*this) && GoldBallsController::instance) GoldBallsController::instance->FailBall();
      if (BallsSpawner::instance) ++BallsSpawner::instance->fellOut;
      ReturnToPool();
      co_return;
    }
  }
}

void Ball::ReturnToPool() {
  // Cleared because the object is reused: an old mark would cost its next life a payment.
  bornInHall = nullptr;
  gameObject().SetActive(false);
  if (!BallsSpawner::instance) return;
  if (gold) {
    BallsSpawner::instance->EnqueueGold(gameObject());
  } else {
    BallsSpawner::instance->Enqueue(gameObject());
  }
}

void Ball::OnTriggerEnter(engine::Collider& other) {
  // An earlier contact may already have returned this ball; handling another would pay again and
  // queue the same object twice.
  if (!gameObject().activeInHierarchy()) return;
  if (other.CompareTag("Hall")) {
    DropInto(other, false);
  } else if (other.CompareTag("FinishHall")) {
    DropInto(other, true);
  } else if (other.CompareTag("Force field")) {
    PushAlongField(other, true);
  }
}

void Ball::OnTriggerStay(engine::Collider& other) {
  if (gameObject().activeInHierarchy() && other.CompareTag("Force Field Stay")) PushAlongField(other, false);
}

void Ball::DropInto(engine::Collider& hallCollider, bool last) {
  Hall* hall = hallCollider.GetComponent<Hall>();
  if (!hall) return;
  // The mark covers one contact only. It is dropped at the first collector met, whichever that is,
  // so later ones pay as usual.
  const bool paidAlready = bornInHall == &hallCollider;
  bornInHall = nullptr;
  // The ball can simply stay in play, since balls turn gold only in collectors they roll on
  // through.
  if (paidAlready) return;
  const bool rollsOn = !last && hall->partActiveRequaired && hall->partActiveRequaired->activeInHierarchy();
  if (rollsOn) {
    if (!gold) CoinGoldRoll(&hallCollider);
  } else {
    if (IsStarBall(*this) && GoldBallsController::instance) GoldBallsController::instance->FailBall();
    ReturnToPool();
  }
  // The payment stands whatever became of the ball: it did reach the collector.
  if (BallsSpawner::instance) BallsSpawner::instance->PayCollector(*hall);
}

void Ball::PushAlongField(engine::Collider& field, bool once) {
  auto* forceField = field.GetComponent<ForceField>();
  if (!forceField || !rb) return;
  // The old motion is wiped first, so the push replaces it; in a stay field this happens on every
  // contact, so speed does not build up from one to the next.
  rb->SetVelocity({});
  const engine::Vec3 push = forceField->Direction() * forceField->force;
  rb->AddForce(push, once ? engine::ForceMode::Impulse : engine::ForceMode::Force);
}
