/*
 * Loads the island's file, checks level and currency, and only then writes to the session, so a
 * failed check cannot leave it half changed.
 */
#include "game/navigation/LevelSelection.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"

#include <string>

namespace LevelSelection {

bool Select(CrossSceneData& session, int island, int level) {
  const std::string file = "islands/island" + std::to_string(island) + ".json";
  const auto data = engine::content::LoadJson(file);
  if (!data) return false;
  WorldEconomyData table = WorldEconomyData::FromJson(*data, file);
  // Levels count from 1: a table of five entries accepts 1 to 5.
  if (level < 1 || level > static_cast<int>(table.economyData.size())) {
    engine::log::Error(file + " has no level " + std::to_string(level));
    return false;
  }
  const int currencyId = data->value("currency", 0);
  const auto currency = CurrencySettings::Default().GetCurrencyByID(currencyId);
  if (!currency) {
    engine::log::Error(file + " names currency " + std::to_string(currencyId) + ", which does not exist");
    return false;
  }
  session.world = island;
  session.worldName = data->value("worldName", "island" + std::to_string(island));
  session.currency = *currency;
  session.worldEconomyData = std::move(table.economyData);
  // Comes last, when the island's table and currency are already in the session.
  session.SetLevel(level);
  return true;
}

}  // namespace LevelSelection
