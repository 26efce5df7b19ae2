#pragma once
// StarRewardPopupBuilder: the popup a star ball opens: the usual layout (stars, reward button, a
// plain claim that comes after a moment) and the first-time one (the tripled stars behind the
// plain claim).
#include "engine/core/Scene.h"
#include "game/bonuses/ThreeGoldBallsController.h"

namespace StarRewardPopupBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, ThreeGoldBallsController& stars);

}  // namespace StarRewardPopupBuilder
