#pragma once
// LevelsBuilder: builds the levels of the session's island from content/levels/ and hands them
// to the LevelController, which keeps the chosen one.
#include "engine/core/Scene.h"

class LevelController;

namespace LevelsBuilder {

void Build(engine::Scene& scene, LevelController& controller);

}  // namespace LevelsBuilder
