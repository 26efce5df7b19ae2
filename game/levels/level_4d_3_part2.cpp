/*
 * Polls a ball mark each frame and runs one timed lift at a time.
 */
#include "game/levels/level_4d_3_part2.h"

#include "game/levels/ScriptAnims.h"

void level_4d_3_part2::Update() {
  if (krutAnims) krutAnims->SetFloat(kSpeedKey, krutFpeed);
  if (!hasBall || lifting) return;
  // The mark is cleared before the 2.65 s lift, so a ball arriving meanwhile can set it again.
  hasBall = false;
  lifting = true;
  StartCoroutine(Lift());
}

engine::Routine level_4d_3_part2::Lift() {
  co_await engine::WaitForSeconds(kThrowWait);
  ScriptAnims::Fire(dummyAnims, "ThrowFromTake");
  co_await engine::WaitForSeconds(kLiftWait);
  ScriptAnims::Fire(anims, "Action");
  co_await engine::WaitForSeconds(kLiftSeconds);
  lifting = false;
}
