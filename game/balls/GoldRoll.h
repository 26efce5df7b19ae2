#pragma once
// GoldRoll: whether a ball let into play becomes a gold one, and which. Plain and dummy balls ask
// the same questions in the same order: a sure gold ball (the ball's own setting or the
// three-gold-balls event), a star ball when one is due, then the coin roll.
#include "game/bonuses/BallBonus.h"

#include <optional>

namespace GoldRoll {

// The first two questions; no random draw is made.
std::optional<BallBonus::GoldType> Sure(bool gold100perc);
// One draw: 2 % a Gold2P ball, 8 % a Gold10P ball, otherwise none.
std::optional<BallBonus::GoldType> Coin();

}  // namespace GoldRoll
