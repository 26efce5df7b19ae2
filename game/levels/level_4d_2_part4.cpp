/*
 * Fires three independent triggers in one call, skipping any animator left unset.
 */
#include "game/levels/level_4d_2_part4.h"

#include "game/levels/ScriptAnims.h"

void level_4d_2_part4::TriggerPusherAnims() {
  ScriptAnims::Fire(pusherAnims, pusherAnimsKey);
  ScriptAnims::Fire(pushAnims, pushAnimsKey);
  ScriptAnims::Fire(pushingAnimator, pushingAnimsKey);
}
