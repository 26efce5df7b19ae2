#include "game/scene_helpers/AnimJoint.h"

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

void AnimJoint::OnCollisionStay(const engine::Collision& collision) {
  if (collision.collider) Touch(collision.collider->gameObject());
}

void AnimJoint::OnTriggerStay(engine::Collider& other) { Touch(other.gameObject()); }

void AnimJoint::Touch(const engine::GameObject& other) {
  if (!other.CompareTag("Ball") && !other.CompareTag("Ball Bonus")) return;
  if (other.transform().position().y < transform().position().y) {
    if (!on_ && anims) anims->SetTrigger("OnT");
    SetOn(true);
    lastTouch_ = engine::Time::time();
  } else {
    SetOn(false);
  }
}

// Frames outnumber physics steps, so a frame without a touch proves nothing: it falls back once
// more than a step of game time has passed without one.
void AnimJoint::Update() {
  if (on_ && engine::Time::time() - lastTouch_ > 1.5 * engine::Time::fixedDeltaTime()) SetOn(false);
}

void AnimJoint::SetOn(bool on) {
  on_ = on;
  if (anims) anims->SetBool("On", on);
}
