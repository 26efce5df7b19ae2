#pragma once
// SpeedGaugeBuilder: the game-speed gauge, its auto-speed offer and countdown.
#include "engine/core/Scene.h"
#include "game/balls/BallsSpeedSpawnController.h"

namespace SpeedGaugeBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, BallsSpeedSpawnController& speed);

}  // namespace SpeedGaugeBuilder
