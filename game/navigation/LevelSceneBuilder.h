#pragma once
// LevelSceneBuilder: assembles the level scene ("GAME") from the data files.
#include "engine/core/Scene.h"

namespace LevelSceneBuilder {

void Build(engine::Scene& scene);

}  // namespace LevelSceneBuilder
