/*
 * Reads the map's island list into plain MapIsland values. LoadAll goes through map.json, FromJson
 * fills one island with its settings and fallbacks, and ReadLevels then lays the island's own file
 * over them. An unreadable map.json gives an empty list.
 */
#include "game/navigation/MapIsland.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {
// A number outside 0 to 3 becomes 0, so 7 reads as currency 0 and the cast stays within the ids
// accepted here.
CurrencySettings::CurrencyType Currency(int id) {
  return static_cast<CurrencySettings::CurrencyType>(id >= 0 && id <= 3 ? id : 0);
}

// The island's levels, when its data file has arrived; none (and no error line) before.
void ReadLevels(MapIsland& island) {
  const std::string file = "islands/island" + std::to_string(island.worldNum) + ".json";
  std::error_code ignored;
  // With the error_code argument a file system failure counts as a missing file instead of
  // throwing.
  if (!std::filesystem::exists(engine::content::Directory() / file, ignored)) return;
  const auto data = engine::content::LoadJson(file);
  if (!data || !data->is_object()) return;
  island.worldName = data->value("worldName", island.worldName);
  if (data->contains("currency") && (*data)["currency"].is_number_integer()) {
    island.currencyType = Currency((*data)["currency"].get<int>());
  }
  island.economyData = WorldEconomyData::FromJson(*data, file).economyData;
}
}  // namespace

MapIsland MapIsland::FromJson(const nlohmann::json& entry) {
  MapIsland island;
  // An entry that is not an object still yields a default island, so LoadAll keeps one island per
  // entry.
  if (!entry.is_object()) return island;
  island.worldNum = entry.value("worldNum", 1);
  island.open = entry.value("open", false);
  const std::string price = entry.value("price", std::string("0"));
  if (!BigInteger::TryParse(price, island.price)) {
    engine::log::Error("map.json: island " + std::to_string(island.worldNum) + " has a price that is not a number; it costs 0");
  }
  island.priceCurrencyType = Currency(entry.value("priceCurrencyType", 0));
  island.currencyType = Currency(entry.value("currencyType", 0));
  island.title = entry.value("title", "Island " + std::to_string(island.worldNum));
  island.titleZh = entry.value("titleZh", std::string());
  island.worldName = "world" + std::to_string(island.worldNum);
  island.sprite = entry.value("sprite", std::string());
  // This has to come last, because the island's file may replace the worldName and currencyType
  // set above.
  ReadLevels(island);
  return island;
}

std::vector<MapIsland> MapIsland::LoadAll() {
  std::vector<MapIsland> islands;
  const auto data = engine::content::LoadJson("map.json");
  if (!data || !data->is_object()) return islands;
  for (const auto& entry : data->value("islands", nlohmann::json::array())) islands.push_back(FromJson(entry));
  return islands;
}
