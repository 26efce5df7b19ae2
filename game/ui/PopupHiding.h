#pragma once
// PopupHiding: how every popup of the game leaves the screen. Its animation's "hide" trigger
// plays the hide state; the popup may be deactivated once that state has played to its end.
#include "engine/anim/Animator.h"
#include "engine/time/Routine.h"

namespace PopupHiding {

// Ends when the hide animation has played (at once without an animator). A popup already on
// its way out is not sent out again: that would start its animation over, and a second close
// request every frame would keep it on screen for good.
inline engine::Routine PlayHide(engine::Animator* anims) {
  if (!anims) co_return;
  if (!anims->IsInState("hide")) anims->SetTrigger("hide");
  co_await engine::WaitUntil{[anims] { return anims->GetCurrentStateNormalizedTime() >= 1.0f; }};
}

}  // namespace PopupHiding
