#pragma once
// MapSceneBuilder: scene 2, the map: the islands of content/map.json on a scrolling map, the
// gears and star counters above it and the loading overlay. Looks: content/ui/map_screen.json.
#include "engine/core/Scene.h"

namespace MapSceneBuilder {

void Build(engine::Scene& scene);

}  // namespace MapSceneBuilder
