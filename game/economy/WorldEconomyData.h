#pragma once
// WorldEconomyData: one island's economy table, one entry per level (from content/islands/).
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class WorldEconomyData {
 public:
  struct EconomyData {
    std::vector<std::string> openPrices;     // whole stars to open part n, at index n - 1
    std::vector<std::string> startRevenues;  // whole coins part n starts with, at index n - 1
  };

  std::vector<EconomyData> economyData;

  // Reads {"economyData": [{"openPrices": [...], "startRevenues": [...]}, ...]}. Entries that
  // are not decimal whole numbers are reported and read as "0", so one typo cannot stop a level.
  static WorldEconomyData FromJson(const nlohmann::json& data, const std::string& source);
};
