#pragma once
// PrestigePageBuilder: the prestige page: the level markers, the factor now and next, and the
// stars it costs.
#include "engine/core/Scene.h"
#include "game/bonuses/PrestigeController.h"

namespace PrestigePageBuilder {

void Build(engine::Scene& scene, engine::GameObject& page, PrestigeController& prestige);

}  // namespace PrestigePageBuilder
