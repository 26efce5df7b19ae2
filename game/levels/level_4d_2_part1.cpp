/*
 * Counts balls in pairs and starts two timed sequences side by side on the second of each pair.
 */
#include "game/levels/level_4d_2_part1.h"

#include "game/levels/ScriptAnims.h"

// The first ball raises balls_ to 1; the second resets it and starts both routines.
void level_4d_2_part1::AddBall() {
  if (balls_ == 1) {
    balls_ = 0;
    StartCoroutine(Levers());
    StartCoroutine(Pusher());
  } else {
    ++balls_;
  }
}

engine::Routine level_4d_2_part1::Levers() {
  // Time 1 puts the dummy at the clip's end during the wait.
  if (pushDummy1) pushDummy1->Play(kPushState, 1);
  co_await engine::WaitForSeconds(kLeverWait);
  ScriptAnims::Fire(leaverAnims, leaverAnimsKey);
  ScriptAnims::Fire(leaverAnims2, leaverAnimsKey);
  ScriptAnims::Fire(pushDummy1, kPushState);
}

engine::Routine level_4d_2_part1::Pusher() {
  ScriptAnims::Fire(pushDummy2, kPushTrigger);
  co_await engine::WaitForSeconds(kPusherWait);
  ScriptAnims::Fire(pusherAnims, leaverAnimsKey);
}
