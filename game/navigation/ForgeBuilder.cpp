/*
 * Adds the forge and its controller to the systems object and fills them from the configuration,
 * with a usable fallback for a missing file or field.
 */
#include "game/navigation/ForgeBuilder.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "game/levels/Forge.h"
#include "game/levels/ForgeController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace ForgeBuilder {
namespace {
// Reads a whole number of coins from text and returns hundredths of a coin: "500" becomes 50000.
// Text that does not parse, or is negative, is logged and replaced by the fallback, which must
// itself be a valid number.
BigInteger Hundredths(const nlohmann::json& data, const char* field, const char* fallback) {
  BigInteger coins;
  const std::string text = data.value(field, std::string(fallback));
  if (!BigInteger::TryParse(text, coins) || coins.Sign() < 0) {
    engine::log::Error(std::string("forge.json: ") + field + " \"" + text + "\" is not a whole number of coins; " + fallback + " is used");
    coins = BigInteger::Parse(fallback);
  }
  return coins * 100;
}
}  // namespace

void Build(engine::GameObject& systems) {
  const auto loaded = engine::content::LoadJson("forge.json");
  const nlohmann::json data = loaded && loaded->is_object() ? *loaded : nlohmann::json::object();
  auto& forge = systems.AddComponent<Forge>();
  auto& production = systems.AddComponent<ForgeController>();
  forge.startPrice = BigInt(Hundredths(data, "startPriceCoins", "500"));
  forge.startRevenue = BigInt(Hundredths(data, "startRevenueCoins", "5"));
  try {
    // A level below 1 is raised to 1 and a cycle below 0.1 seconds to 0.1. A value of the wrong
    // type throws, which the handler logs.
    forge.currLVL = std::max(1, data.value("startLevel", 1));
    production.iterationSeconds = std::max(0.1f, data.value("iterationSeconds", production.iterationSeconds));
  } catch (const nlohmann::json::exception& e) {
    engine::log::Error(std::string("forge.json: ") + e.what() + "; the forge starts at level 1 with its usual cycle");
  }
}

}  // namespace ForgeBuilder
