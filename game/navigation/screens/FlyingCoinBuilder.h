#pragma once
// FlyingCoinBuilder: the flying coin, its offer of ten minutes of income, and the result popup
// that rains coins.
#include "engine/core/Scene.h"
#include "game/balls/FlyCoinController.h"

namespace FlyingCoinBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, FlyCoinController& coin);

}  // namespace FlyingCoinBuilder
