#pragma once
// The number (0 to 3) of the currency the player is using now: the stars wallet's `currID` in the
// level scene, the session's currency elsewhere (the same number).
#include "game/economy/CrossSceneData.h"
#include "game/economy/StarsBarControlle.h"

inline int CurrentCurrencyId() {
  return StarsBarControlle::instance ? StarsBarControlle::instance->currID
                                     : CrossSceneData::Current().CurrencyId();
}
