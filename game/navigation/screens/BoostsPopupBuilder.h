#pragma once
// BoostsPopupBuilder: the round boosts button and its popup: a boosts page (the double-money
// bank, its multiplier on the button) and a prestige page, behind a tab strip.
#include "engine/core/Scene.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/BoostsController.h"
#include "game/bonuses/PrestigeController.h"

namespace BoostsPopupBuilder {

// Without `x2` or `prestige` their page stays empty.
void Build(engine::Scene& scene, engine::GameObject& canvas, BoostsAndPrestigeController& boosts, BoostsController* x2,
           PrestigeController* prestige);

}  // namespace BoostsPopupBuilder
