#pragma once
// MapIslandBuilder: one island of the map: its ground, level buttons with their popups, the
// lock with its price and unlock popup, and the island popup with the away earnings.
#include "engine/core/Scene.h"
#include "engine/core/Math.h"
#include "game/navigation/MapIsland.h"

#include <vector>

class World;

namespace MapIslandBuilder {

// `top`: the island's top edge below the top of the map's content, in canvas units.
World& Build(engine::Scene& scene, engine::GameObject& content, const MapIsland& island, float top,
             const std::vector<engine::Vec2>& levelSpots);

}  // namespace MapIslandBuilder
