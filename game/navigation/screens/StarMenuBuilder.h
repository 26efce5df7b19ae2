#pragma once
// StarMenuBuilder: the star menu: the star-ball countdowns, two extra star balls behind a reward
// button with its own cooldown per island, and the star upgrade panel of the island's
// currency. A tap on the star bar opens it.
#include "engine/core/Scene.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/StarsCDMenuController.h"

namespace StarMenuBuilder {

// Without `gold` the two-balls button does nothing.
void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& starBar, StarsCDMenuController& stars,
           GoldBallsController* gold);

}  // namespace StarMenuBuilder
