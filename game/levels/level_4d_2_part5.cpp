/*
 * Runs one delayed-trigger routine three times in parallel, each delay counted from the same push.
 */
#include "game/levels/level_4d_2_part5.h"

#include "game/levels/ScriptAnims.h"
#include "game/levels/level_4d_2_part1.h"

#include <utility>

// The dummy is put at the end of its push clip one frame after Start.
engine::Routine level_4d_2_part5::SettleDummy() {
  co_await engine::NextFrame{};
  if (dummyTriggerAnim) dummyTriggerAnim->Play(level_4d_2_part1::kPushState, 1);
}

void level_4d_2_part5::PushTachka() {
  StartCoroutine(Fire(pusherAnimDelay, pusherAnim, pusherAnimKey, nullptr, {}));
  StartCoroutine(Fire(tachkaAnimDelay, tachkaAnim, tachkaAnimString, nullptr, {}));
  StartCoroutine(Fire(triggerDelay, dummyTriggerAnim, dummyTriggerAnimKey, triggerAnim, triggerAnimKey));
}

// The keys are taken by value because the routine needs its own copies after the wait. A null
// `second` means a single trigger.
engine::Routine level_4d_2_part5::Fire(float delay, engine::Animator* first, std::string firstKey,
                                       engine::Animator* second, std::string secondKey) {
  co_await engine::WaitForSeconds(delay);
  ScriptAnims::Fire(first, firstKey);
  if (second) ScriptAnims::Fire(second, secondKey);
}
