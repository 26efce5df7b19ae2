/*
 * Steers the camera's ball by the triggers it enters: force fields replace its velocity,
 * collectors pay or pass it on, teleports move it to their emitter. PlainLevel chooses the ball's
 * size and which collector rules apply. Falls, finish collectors and collectors with nothing open
 * after them lead to Restart, which needs a current level with a spawn transform to move the ball.
 */
#include "game/levels/BallWithCam.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/ForceField.h"
#include "game/balls/HallDropParticlesSpawner.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/X2MoneyController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/levels/BallsW3Emitter.h"
#include "game/levels/BoxPulsator.h"
#include "game/levels/W3Teleport.h"
#include "game/machine/Hall.h"
#include "game/machine/LevelController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"

namespace {
bool PlainLevel() {
  const Level* level = LevelController::Current();
  // Having no level counts as plain, so the ball then takes full size and the plain collector
  // rules.
  return !level || level->levelType == Level::LevelType::Balls;
}
}  // namespace

void BallWithCam::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
}

void BallWithCam::OnEnable() {
  const float s = PlainLevel() ? 1.0f : 0.7f;
  transform().localScale = {s, s, s};
  Restart();
}

void BallWithCam::Restart() {
  // Counted before the level check, so a restart that finds no spawn point still adds one while
  // the ball stays where it is.
  ++restarts;
  if (BallsSpawner::instance) BallsSpawner::instance->RecheckFor3rdCam();
  if (camT) camT->SetRotation({});
  const Level* level = LevelController::Current();
  if (!level || !level->spawnTransform) return;
  transform().SetPosition(level->spawnTransform->position());
  // Replaces the old velocity, so the speed gathered in a fall is not carried into the new run.
  if (rb) rb->SetVelocity(level->spawnTransform->forward());
}

void BallWithCam::LateUpdate() {
  if (transform().position().y < fallHeight) Restart();
}

void BallWithCam::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Force field")) {
    if (auto* field = other.GetComponent<ForceField>(); field && rb) {
      // Clearing the velocity first makes the launch depend on the field alone, not on how fast
      // the ball came in.
      rb->SetVelocity({});
      rb->AddForce(field->Direction() * field->force, engine::ForceMode::Impulse);
    }
    return;
  }
  if (PlainLevel()) {
    if (other.CompareTag("FinishHall") || other.CompareTag("Hall")) PlainHall(other, other.CompareTag("FinishHall"));
    return;
  }
  if (other.CompareTag("Hall")) {
    auto* box = other.GetComponent<BoxPulsator>();
    if (!box) return;
    box->AddBall();
    // The ball is already counted here, so the last box can still pay for a ball that goes back to
    // the start.
    if (box->IsLastOpen() || !box->emitter) {
      Restart();
    } else if (rb) {
      rb->SetVelocity(box->emitter->velocity);
      rb->SetDrag(box->emitter->drag);
    }
  } else if (other.CompareTag("Teleport")) {
    auto* teleport = other.GetComponent<W3Teleport>();
    if (!teleport || !teleport->emitter || !rb) return;
    transform().SetPosition(teleport->emitter->transform().position());
    rb->SetVelocity(teleport->emitter->velocity);
    rb->SetDrag(teleport->emitter->drag);
  }
}

void BallWithCam::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag("Force Field Stay")) return;
  if (auto* field = other.GetComponent<ForceField>(); field && rb) {
    // Cleared on each call, so speed does not build up the longer the ball stays in the field.
    rb->SetVelocity({});
    rb->AddForce(field->Direction() * field->force, engine::ForceMode::Force);
  }
}

void BallWithCam::PlainHall(engine::Collider& other, bool finish) {
  const Hall* hall = other.GetComponent<Hall>();
  if (!hall) return;
  // Restarting comes before the checks below, so a collector that cannot pay still sends the ball
  // back. The payment reads only the collector, so the ball's new position does not affect it.
  if (finish || !hall->partActiveRequaired || !hall->partActiveRequaired->activeInHierarchy()) Restart();
  const auto* strip = UphgradeButtonsController::instance;
  // Collector numbers start at 1 and the strip at 0: number 3 reads button 2, while number 0 gives
  // -1 and pays nothing.
  const int index = hall->number - 1;
  if (!strip || index < 0 || index >= static_cast<int>(strip->upgradeButtons.size())) return;
  payment_ = strip->upgradeButtons[static_cast<std::size_t>(index)]->GetRevenue();
  // Doubled before it is used, so the money added and the amount displayed agree: a revenue of 50
  // gives 100 in both.
  if (X2MoneyController::instance && X2MoneyController::instance->active) payment_ *= 2;
  if (MoneyController::instance) MoneyController::instance->AddMoney(payment_);
  if (UIDropMoneySpawner::instance) {
    UIDropMoneySpawner::instance->SpawnNew(StringFormats::FormatBigInt(payment_, 3), false);
  }
  if (HallDropParticlesSpawner::instance) HallDropParticlesSpawner::instance->SpawnNew(hall->particleTransform);
}

void BallWithCam::OnCloned(const engine::CloneMap& map) {
  map.Remap(camT);
  map.Remap(rb);
}
