/*
 * Counts hits, plays the opening once ballsNeeded is reached, and ignores hits until canOpen_ is
 * set again.
 */
#include "game/machine/OpenGates.h"

#include "engine/core/GameObject.h"

void OpenGates::Awake() {
  if (!anims) anims = GetComponent<engine::Animator>();
}

void OpenGates::OnCollisionEnter(const engine::Collision&) { RegisterHit(); }

void OpenGates::RegisterHit() {
  if (!canOpen_) return;
  if (++hits_ < ballsNeeded) return;
  hits_ = 0;
  canOpen_ = false;
  StartCoroutine(Open());
}

engine::Routine OpenGates::Open() {
  if (anims) {
    anims->SetTrigger(animKey);
    // Gives the animator a frame to act on the trigger before its state's time is read.
    co_await engine::NextFrame();
    co_await engine::WaitUntil([this] { return anims->GetCurrentStateNormalizedTime() >= 1.0f; });
  }
  canOpen_ = true;
}
