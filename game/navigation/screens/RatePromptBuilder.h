#pragma once
// RatePromptBuilder: the rate-us prompt: a first bar asking for an opinion, then five stars and
// the rate button.
#include "engine/core/Scene.h"
#include "game/ui/RateUsController.h"

#include <vector>

namespace RatePromptBuilder {

// The prompt waits while any of `blocking` is on screen.
void Build(engine::Scene& scene, engine::GameObject& canvas, RateUsController& rate,
           std::vector<engine::GameObject*> blocking);

}  // namespace RatePromptBuilder
