#pragma once
// GoldBallTutorBuilder: the finger and caption of the gold-ball tutorial, over the ball it
// points at (the ball lives in the scene, so the pointer follows it there).
#include "engine/core/Scene.h"

namespace GoldBallTutorBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace GoldBallTutorBuilder
