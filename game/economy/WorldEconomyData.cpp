/*
 * Builds the level table from parsed JSON, keeping amounts as text and using BigInteger only to
 * test them. Problems are logged with the source name and loading goes on; without a level list
 * the table comes back empty.
 */
#include "game/economy/WorldEconomyData.h"

#include "engine/core/Log.h"
#include "game/economy/BigInteger.h"

#include <nlohmann/json.hpp>

namespace {
std::vector<std::string> ReadAmounts(const nlohmann::json& level, const char* field,
                                     const std::string& source) {
  std::vector<std::string> out;
  const auto list = level.find(field);
  if (list == level.end() || !list->is_array()) return out;
  for (const auto& item : *list) {
    std::string text = item.is_string() ? item.get<std::string>()
                       : item.is_number_integer() ? std::to_string(item.get<long long>())
                                                  : std::string();
    BigInteger parsed;
    if (!BigInteger::TryParse(text, parsed)) {
      engine::log::Error(source + ": " + field + " holds " + item.dump() + ", read as 0");
      // A bad entry is replaced, not dropped, because the index says which part it belongs to:
      // "100", "1x0", "300" must keep 300 for part 3.
      text = "0";
    }
    out.push_back(std::move(text));
  }
  return out;
}
}  // namespace

WorldEconomyData WorldEconomyData::FromJson(const nlohmann::json& data, const std::string& source) {
  WorldEconomyData table;
  const auto levels = data.find("economyData");
  if (levels == data.end() || !levels->is_array()) {
    engine::log::Error(source + " has no economyData list");
    return table;
  }
  for (const auto& level : *levels) {
    if (!level.is_object()) continue;
    // Both lists have the same type, so swapping them would still compile; the order must follow
    // the fields of EconomyData.
    table.economyData.push_back(
        {ReadAmounts(level, "openPrices", source), ReadAmounts(level, "startRevenues", source)});
  }
  return table;
}
