#pragma once
// MapStarMenuBuilder: the map's star menu (a star upgrade panel per currency) opened from the
// star rows of the top bar, and the star icons that fly to those rows.
#include "engine/core/Scene.h"
#include "game/navigation/LevelMenuStarsController.h"

#include <array>

namespace MapStarMenuBuilder {

// `rows`: the top bar's Row0..Row3, in currency order, and the star picture of each.
void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& topBar, LevelMenuStarsController& stars,
           const std::array<engine::GameObject*, 4>& rows, const std::array<engine::GameObject*, 4>& rowStars);

}  // namespace MapStarMenuBuilder
