/*
 * Pairs up balls to start a delayed action, and forwards caller-chosen triggers to two dummies.
 */
#include "game/levels/level_4d_3_part5.h"

#include "game/levels/ScriptAnims.h"
#include "game/levels/level_4d_3_part2.h"

void level_4d_3_part5::AddBall() {
  if (ballsCount_ == 1) {
    ballsCount_ = 0;
    StartCoroutine(Act());
  } else {
    ++ballsCount_;
  }
}

engine::Routine level_4d_3_part5::Act() {
  co_await engine::WaitForSeconds(delay);
  ScriptAnims::Fire(myAnims, "Action");
}

void level_4d_3_part5::TriggerJumpDummyAnim(const std::string& key) { ScriptAnims::Fire(jumpDummyAnims, key); }

// The spin speed goes to the same animator parameter that part 2 drives, and is refreshed with
// every trigger.
void level_4d_3_part5::TriggerKrutDummyAnim(const std::string& key) {
  ScriptAnims::Fire(krutDummyAnims, key);
  if (krutDummyAnims) krutDummyAnims->SetFloat(level_4d_3_part2::kSpeedKey, krutSpeed);
}
