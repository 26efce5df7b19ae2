#pragma once
// LevelArrowsBuilder: the arrows to the neighbouring levels, and the blocker that swallows
// touches while the level switches.
#include "engine/core/Scene.h"
#include "game/navigation/MultisceneController.h"

namespace LevelArrowsBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, MultisceneController& levels);

}  // namespace LevelArrowsBuilder
