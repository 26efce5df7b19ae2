#pragma once
// MapIsland: what the map knows of one island before it is built: the map's own settings
// (content/map.json: price, colours, look) and the island's levels, which exist only once
// content/islands/island<n>.json does.
#include "game/economy/BigInteger.h"
#include "game/economy/CurrencySettings.h"
#include "game/economy/WorldEconomyData.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

struct MapIsland {
  int worldNum = 1;
  bool open = false;
  BigInteger price;
  CurrencySettings::CurrencyType priceCurrencyType = CurrencySettings::CurrencyType::First;
  CurrencySettings::CurrencyType currencyType = CurrencySettings::CurrencyType::First;
  std::string title;
  std::string titleZh;
  std::string worldName;
  std::string sprite;
  std::vector<WorldEconomyData::EconomyData> economyData;

  // One entry of the map's "islands"; a bad field keeps its default and is reported.
  static MapIsland FromJson(const nlohmann::json& entry);
  // Every island of content/map.json, in order.
  static std::vector<MapIsland> LoadAll();
};
