#pragma once
// StarUpgradeBar: the star upgrade of one currency. So far only its rule for how many stars a
// star ball pays, which every star-ball payer uses; the panel that raises the level comes with
// the star upgrades.
#include "engine/store/KeyValueStore.h"
#include "game/economy/BigInteger.h"

#include <string>

class StarUpgradeBar {
 public:
  static std::string LevelKey(int currencyId) { return "starUpgrade" + std::to_string(currencyId); }

  // 1 at star upgrade level 1 (the level of a new player), doubling with each level.
  static BigInteger GetStarsPerBall(int currencyId) {
    const int level = engine::Store().GetInt(LevelKey(currencyId), 1);
    return BigInteger::Pow(BigInteger(2), level > 1 ? static_cast<unsigned>(level - 1) : 0u);
  }
};
