/*
 * Feeds collisions and triggers into one Touch, which compares x positions and sets the flag;
 * nothing here resets it when the ball leaves.
 */
#include "game/scene_helpers/AnimOnLeftRight.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void AnimOnLeftRight::OnCollisionStay(const engine::Collision& collision) {
  if (collision.collider) Touch(collision.collider->gameObject());
}

void AnimOnLeftRight::OnTriggerStay(engine::Collider& other) { Touch(other.gameObject()); }

void AnimOnLeftRight::Touch(const engine::GameObject& other) {
  if (!other.CompareTag("Ball") && !other.CompareTag("Ball Bonus")) return;
  auto* anims = gameObject().GetComponent<engine::Animator>();
  const bool right = other.transform().position().x >= transform().position().x;
  // Mirroring flips the answer: a ball at x 3 over a mirrored flap at x 2 gives false.
  if (anims) anims->SetBool("On", right != mirrored);
}
