#pragma once
// ProgressBarBuilder: the level's progress bar with one segment per part, and the level-complete
// popup it opens.
#include "engine/core/Scene.h"

namespace ProgressBarBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, int segments);

}  // namespace ProgressBarBuilder
