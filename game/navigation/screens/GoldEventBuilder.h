#pragma once
// GoldEventBuilder: the drifting button that offers the three-gold-balls event, its offer and
// its countdown bar.
#include "engine/core/Scene.h"
#include "game/bonuses/ThreeGoldBallsController.h"

namespace GoldEventBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, ThreeGoldBallsController& event);

}  // namespace GoldEventBuilder
