/*
 * After tries the next level's file first and turns to the map only when that file is absent. Only
 * the island numbered one higher is considered: if the map lacks it, or cannot be loaded, the
 * answer is that everything is done.
 */
#include "game/navigation/WhatOpensNext.h"

#include "engine/core/Content.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace WhatOpensNext {
namespace {
// Asked of the folder itself: a last level has no successor, which is no fault to log.
bool LevelExists(int island, int level) {
  // With an error code, exists does not throw: a folder that cannot be read counts as no level.
  std::error_code error;
  const auto file = engine::content::Directory() / ("levels/island" + std::to_string(island)) /
                    ("level" + std::to_string(level) + ".json");
  return std::filesystem::exists(file, error);
}

// The result points into the given map, so the caller must keep that map alive while using it.
const nlohmann::json* IslandEntry(const nlohmann::json& map, int island) {
  const auto islands = map.find("islands");
  if (islands == map.end() || !islands->is_array()) return nullptr;
  for (const auto& entry : *islands) {
    if (entry.is_object() && entry.value("worldNum", 0) == island) return &entry;
  }
  return nullptr;
}
}  // namespace

Words After(int island, int level) {
  if (LevelExists(island, level + 1)) {
    const std::string number = std::to_string(level + 1);
    return {"Next: level " + number, "下一关：第" + number + "关"};
  }
  const auto map = engine::content::LoadJson("map.json");
  const nlohmann::json* next = map ? IslandEntry(*map, island + 1) : nullptr;
  if (!next) return {"Every level of every island is done!", "所有岛屿的关卡都已完成！"};
  return {"Next: the " + next->value("title", std::string("next")) + " island, on the map",
          "下一站：地图上的" + next->value("titleZh", std::string("下一个岛"))};
}

}  // namespace WhatOpensNext
