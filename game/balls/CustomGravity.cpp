#include "game/balls/CustomGravity.h"

#include "engine/core/GameObject.h"

void CustomGravity::OnEnable() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  up = {0, 1, 0};
  if (rb) rb->SetUseGravity(false);
}

void CustomGravity::FixedUpdate() {
  if (rb) rb->AddForce(up * (globalGravity * gravityScale), engine::ForceMode::Acceleration);
}
