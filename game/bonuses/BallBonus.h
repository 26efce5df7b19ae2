#pragma once
// BallBonus: what makes a ball a gold ball: its kind, and what a tap on it does. The spawner
// sets the kind each time it releases one; the tap dispatcher (ClickRaycast) calls Click.
//
// For now Click only takes the ball out of play: it counts the tap, switches the ball off and
// returns it to the gold pool, and a star ball reports its end to the star-ball rationing, which
// must hear of every star ball once. The payout (seconds of income for coin balls, the star
// reward popup for star balls), the haptic pulse and the gold-ball tutorial arrive with gold
// balls.
#include "engine/core/Component.h"

class BallBonus : public engine::Behaviour<BallBonus> {
 public:
  enum class GoldType { Star = 0, Gold2P = 1, Gold10P = 2 };
  GoldType goldType = GoldType::Gold2P;
  int clicks = 0;  // taps that collected this ball

  void Click();
};
