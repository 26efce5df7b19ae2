/*
 * Reads players.json and checks it into a ReportSettings. LoadReportSettings goes through the
 * players, then the checks, then the row interval, and gives up at the first wrong value, once
 * Fail has logged where it stands. Absent optional keys keep the defaults of their struct, so only
 * a value that is present and wrong is an error.
 */
#include "PlayerProfile.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {
constexpr const char* kFile = "players.json";

// Returns false whatever it logs, so a caller can report and fail in one return statement.
bool Fail(const std::string& where, const char* expected) {
  engine::log::Error(std::string(kFile) + ": " + where + ": expected " + expected);
  return false;
}

// `out` is written only after every test has passed. lowestAllowed decides whether the bound
// itself is accepted: awayMinutes may be 0, visitMinutes may not.
bool ReadNumber(const nlohmann::json& object, const char* key, const std::string& where, double& out,
                double lowest, bool lowestAllowed) {
  const auto it = object.find(key);
  if (it == object.end()) return true;  // the default stands
  if (!it->is_number()) return Fail(where + "." + key, "a number");
  const double value = it->get<double>();
  const bool inRange = std::isfinite(value) && (lowestAllowed ? value >= lowest : value > lowest);
  if (!inRange) return Fail(where + "." + key, lowestAllowed ? "a finite number >= 0" : "a finite number > 0");
  out = value;
  return true;
}

bool ReadPlayer(const nlohmann::json& entry, const std::string& where, PlayerProfile& player) {
  if (!entry.is_object()) return Fail(where, "an object");
  const auto name = entry.find("name");
  // The order of the tests matters: the type is known to be a string before get, which throws on
  // any other type.
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
    return Fail(where + ".name", "a non-empty string");
  player.name = name->get<std::string>();
  const auto rewards = entry.find("watchesRewards");
  if (rewards != entry.end()) {
    if (!rewards->is_boolean()) return Fail(where + ".watchesRewards", "true or false");
    player.watchesRewards = rewards->get<bool>();
  }
  // The && chain stops at the first bad number, so one player logs one line.
  return ReadNumber(entry, "tapsPerSecond", where, player.tapsPerSecond, 0, true) &&
         ReadNumber(entry, "visitMinutes", where, player.visitMinutes, 0, false) &&
         ReadNumber(entry, "awayMinutes", where, player.awayMinutes, 0, true) &&
         ReadNumber(entry, "finishWithinHours", where, player.finishWithinHours, 0, false);
}
}  // namespace

std::optional<ReportSettings> LoadReportSettings() {
  const auto data = engine::content::LoadJson(kFile);
  if (!data) return std::nullopt;
  ReportSettings settings;
  const auto players = data->find("players");
  if (players == data->end() || !players->is_array() || players->empty()) {
    Fail("players", "a non-empty array");
    return std::nullopt;
  }
  for (std::size_t i = 0; i < players->size(); ++i) {
    PlayerProfile player;
    if (!ReadPlayer((*players)[i], "players[" + std::to_string(i) + "]", player)) return std::nullopt;
    settings.players.push_back(player);
  }
  // The data is an object by now, as find on anything else gives end() and has returned above.
  // Without a "checks" key the empty object leaves both thresholds at their defaults.
  const nlohmann::json checks = data->value("checks", nlohmann::json::object());
  if (!checks.is_object()) {
    Fail("checks", "an object");
    return std::nullopt;
  }
  if (!ReadNumber(checks, "nothingToBuyMinutes", "checks", settings.nothingToBuyMinutes, 0, false) ||
      !ReadNumber(checks, "frozenSeconds", "checks", settings.frozenSeconds, 0, true) ||
      !ReadNumber(*data, "rowSeconds", "", settings.rowSeconds, 1, true))
    return std::nullopt;
  return settings;
}
