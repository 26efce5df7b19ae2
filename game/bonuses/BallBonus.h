#pragma once
// BallBonus: what makes a ball a gold ball: its kind. The tap, the payout and the looks arrive
// with gold balls; the spawner already sets the kind each time it releases one.
#include "engine/core/Component.h"

class BallBonus : public engine::Behaviour<BallBonus> {
 public:
  enum class GoldType { Star = 0, Gold2P = 1, Gold10P = 2 };
  GoldType goldType = GoldType::Gold2P;
};
