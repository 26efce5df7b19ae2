#pragma once
// PartPayout: what every collector of the special levels pays, and what a tapped coin-gold
// thing pays. Collectors pay their part's revenue times the boost multiplier; coin gold pays
// seconds of the island's income (30 for the larger kind, 10 for the smaller) times the boost
// multiplier. Both show a floating text and a burst. The amounts are built in one reused
// integer, so paying allocates nothing once warm.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/economy/BigInteger.h"

namespace PartPayout {

// Part `partIndex` from 0, in strip order. Does nothing for a part the strip does not have.
void PayPart(int partIndex, engine::Transform* particleAt);
// What a coin-gold thing of the larger (30 s) or smaller (10 s) kind pays now.
BigInteger CoinGold(bool larger);
void PayCoinGold(bool larger, engine::Transform& at);
// A star-gold thing: the star reward popup with the stars one star ball of `currencyId` pays.
void OfferStars(int currencyId);

}  // namespace PartPayout
