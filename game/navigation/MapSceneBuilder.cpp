/*
 * Assembles the whole map scene. Build creates the menu systems and the canvas, Islands fills the
 * scrolling map from map.json, and TopBar adds the gear and star counts with the star menu. The
 * canvas children are created in drawing order, so the sea lies at the back and the loading cover
 * near the front. The layout file is applied at the end, once the objects it describes exist.
 */
#include "game/navigation/MapSceneBuilder.h"

#include "engine/core/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/navigation/HudLayout.h"
#include "game/navigation/LevelMenuController.h"
#include "game/navigation/LevelMenuStarsController.h"
#include "game/navigation/MapIsland.h"
#include "game/navigation/MapIslandBuilder.h"
#include "game/navigation/ScrollSnaper.h"
#include "game/navigation/Worlds.h"
#include "game/navigation/screens/MapStarMenuBuilder.h"
#include "game/economy/GemsController.h"
#include "game/ui/Vibrotap.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace MapSceneBuilder {
namespace {
engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent.transform());
}

// Entries that are not a pair of numbers are skipped and the rest close up: if the second of three
// is bad, level 2 takes the third spot.
std::vector<engine::Vec2> LevelSpots(const nlohmann::json& data) {
  std::vector<engine::Vec2> spots;
  for (const auto& spot : data.value("levelSpots", nlohmann::json::array())) {
    if (spot.is_array() && spot.size() == 2 && spot[0].is_number() && spot[1].is_number()) {
      spots.push_back({spot[0].get<float>(), spot[1].get<float>()});
    }
  }
  return spots;
}

void TopBar(engine::Scene& scene, engine::GameObject& canvas, LevelMenuController& menu) {
  auto& bar = Child(scene, canvas, "TopBar");
  menu.gearsText = &Child(scene, bar, "Gears").AddComponent<engine::Text>();
  auto& stars = bar.AddComponent<LevelMenuStarsController>();
  // The same id indexes starBars, rows and rowStars, so one index must always mean the same row in
  // all three.
  std::array<engine::GameObject*, 4> rows{}, rowStars{};
  for (int id = 0; id < 4; ++id) {
    auto& row = Child(scene, bar, "Row" + std::to_string(id));
    rowStars[static_cast<std::size_t>(id)] = &Child(scene, row, "Star");
    stars.starBars[static_cast<std::size_t>(id)].countText = &Child(scene, row, "Count").AddComponent<engine::Text>();
    rows[static_cast<std::size_t>(id)] = &row;
  }
  MapStarMenuBuilder::Build(scene, canvas, bar, stars, rows, rowStars);
}

void Islands(engine::Scene& scene, engine::GameObject& canvas, const nlohmann::json& data) {
  auto& map = Child(scene, canvas, "Map");
  auto& scroll = map.AddComponent<engine::ScrollView>();
  scroll.horizontal = false;
  auto& snaper = map.AddComponent<ScrollSnaper>();
  snaper.scroll = &scroll;
  // Without a scrollSpeed in the file the snaper keeps its own default.
  snaper.speed = data.value("scrollSpeed", snaper.speed);
  auto& content = Child(scene, map, "Content");
  auto& contentRect = content.AddComponent<engine::RectTransform>();
  scroll.content = &contentRect;
  auto& worlds = map.AddComponent<Worlds>();
  worlds.worldsTransform = &content.transform();
  const float spacing = data.value("islandSpacing", 1500.0f);
  const auto spots = LevelSpots(data);
  const auto islands = MapIsland::LoadAll();
  // The first island starts 120 below the content's top. With the default spacing of 1500, two
  // islands start at 120 and 1620, and top ends at 3120, which becomes the content's height.
  float top = 120;
  for (const MapIsland& island : islands) {
    MapIslandBuilder::Build(scene, content, island, top, spots);
    top += spacing;
  }
  // The anchors span the parent's width, so a sizeDelta x of 0 means full width, while y is the
  // plain height. The pivot on the top edge makes the content extend downwards.
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0.5f, 1};
  contentRect.sizeDelta = {0, top};
}
}  // namespace

void Build(engine::Scene& scene) {
  // If the file cannot be loaded, an empty object stands in, and the scene is still built, with
  // default settings and no islands.
  const auto data = engine::content::LoadJson("map.json").value_or(nlohmann::json::object());
  auto& systems = scene.CreateObject("LevelMenu");
  auto& menu = systems.AddComponent<LevelMenuController>();
  systems.AddComponent<Vibrotap>();  // the map's buttons pulse too
  systems.AddComponent<GemsController>();  // the star menu's gem packs
  auto& canvas = scene.CreateObject("Canvas");
  Child(scene, canvas, "Sea");
  Islands(scene, canvas, data.is_object() ? data : nlohmann::json::object());
  TopBar(scene, canvas, menu);
  auto& loading = Child(scene, canvas, "Loading");
  // The cover starts hidden, and the menu gets the pointer it needs to show it.
  loading.SetActive(false);
  menu.loadingMenu = &loading;
  HudLayout::ApplyFile(scene, canvas, "ui/map_screen.json");
}

}  // namespace MapSceneBuilder
