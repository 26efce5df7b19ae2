#pragma once
// The number (0 to 3) of the currency the player is using now. The star wallet will own this
// number once it exists in the level scene; until then the session's currency answers, which
// is the same number.
#include "game/economy/CrossSceneData.h"

inline int CurrentCurrencyId() { return CrossSceneData::Current().CurrencyId(); }
