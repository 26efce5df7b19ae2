#pragma once
// LoadingSceneBuilder: scene 0: the services kept for the whole run, the loading screen with
// its bar, and the consent screen. Layout and captions: content/ui/loading_screen.json.
#include "engine/core/Scene.h"

namespace LoadingSceneBuilder {

void Build(engine::Scene& scene);

}  // namespace LoadingSceneBuilder
