/*
 * Swaps world gravity for the body's own while enabled: at scale 1 that is (0, -9.81, 0), the
 * negative constant making it point down.
 */
#include "game/balls/CustomGravity.h"

#include "engine/core/GameObject.h"

void CustomGravity::OnEnable() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  up = {0, 1, 0};
  if (!rb) return;
  rb->SetUseGravity(false);
  rb->SetOwnGravity(up * (globalGravity * gravityScale));
}

void CustomGravity::OnDisable() {
  if (rb) rb->ClearOwnGravity();
}
