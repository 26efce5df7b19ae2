/*
 * Goes through the finished run records and lists what crosses the limits in ReportSettings.
 * CheckRuns first has CheckUnfinished tally each style and level over all seeds, then looks at
 * every level of every run by itself, so the unfinished flags come first in the list. Income is
 * summed as BigInteger from the decimal text of the records. Fields are mostly read by key without
 * a test, so the records must have the shape PlayRun gives them.
 */
#include "ReportChecks.h"

#include "RecordAmount.h"
#include "game/economy/BigInteger.h"
#include "game/economy/StringFormats.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <tuple>

namespace {
std::string Where(const nlohmann::json& level) {
  return "island " + std::to_string(level["island"].get<int>()) + " level " + std::to_string(level["level"].get<int>());
}

// Switches to hours at two hours: 7200 s reads "2.0 h", while 5400 s still reads "90 min".
std::string Duration(double seconds) {
  char text[48];
  if (seconds >= 2 * 3600) std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
  else std::snprintf(text, sizeof text, "%.0f min", seconds / 60);
  return text;
}

// Income from the source "offline" is the away side and every other source is play, so the two
// calls split a level's income with nothing counted twice.
BigInteger Sum(const nlohmann::json& level, bool away) {
  BigInteger total;
  for (const auto& [source, amount] : level["income"].items())
    if ((source == "offline") == away) total += AmountOf(amount);
  return total;
}

// The longest run of rows of one visit in which nothing could be bought, in seconds.
struct Stretch {
  double seconds = 0;
  double from = 0;
};

// Adds up neighbouring rows without a possible purchase and keeps the longest sum. With rowSeconds
// 10 and rows at 10 (can buy), 20 and 30 (cannot), the result is 20 s from 10 on.
Stretch LongestWithNothingToBuy(const nlohmann::json& level, double rowSeconds) {
  Stretch longest, current;
  int visit = -1;
  for (const auto& row : level["rows"]) {
    // A change of visit ends a stretch, so time away never joins two of them. If the new visit's
    // first row has nothing to buy, it goes on below and opens the next stretch.
    if (row["visit"].get<int>() != visit || row["canBuy"].get<bool>()) {
      current = {};
      visit = row["visit"].get<int>();
      if (row["canBuy"].get<bool>()) continue;
    }
    // A row stands for the rowSeconds before its time, so the stretch begins that much earlier.
    if (current.seconds == 0) current.from = row["t"].get<double>() - rowSeconds;
    current.seconds += rowSeconds;
    // The strict comparison keeps the earliest of equally long stretches.
    if (current.seconds > longest.seconds) longest = current;
  }
  return longest;
}

void CheckUnfinished(const nlohmann::json& runs, const ReportSettings& settings, std::vector<ReportFlag>& flags) {
  // (player, island, level) -> seeds that did not finish, of how many
  std::map<std::tuple<std::string, int, int>, std::pair<int, int>> tally;
  // The map sorts by player name; this list keeps the order in which the records first name each
  // key, and the flags follow it.
  std::vector<std::tuple<std::string, int, int>> order;
  for (const auto& run : runs) {
    for (const auto& level : run["levels"]) {
      const auto key = std::make_tuple(run["player"].get<std::string>(), level["island"].get<int>(), level["level"].get<int>());
      // Must be asked before tally[key] below, which inserts the key.
      if (!tally.contains(key)) order.push_back(key);
      auto& [missed, seeds] = tally[key];
      ++seeds;
      if (!level["finished"].get<bool>()) ++missed;
    }
  }
  for (const auto& key : order) {
    const auto [missed, seeds] = tally[key];
    if (missed == 0) continue;
    double hours = 0;
    for (const PlayerProfile& p : settings.players)
      if (p.name == std::get<0>(key)) hours = p.finishWithinHours;
    char text[200];
    std::snprintf(text, sizeof text, "island %d level %d: %s did not finish within %.4g h in %d of %d seeds",
                  std::get<1>(key), std::get<2>(key), std::get<0>(key).c_str(), hours, missed, seeds);
    flags.push_back({"unfinished", text});
  }
}
}  // namespace

std::string PlayIncome(const nlohmann::json& level) { return Sum(level, false).ToString(); }
std::string AwayIncome(const nlohmann::json& level) { return Sum(level, true).ToString(); }

std::vector<ReportFlag> CheckRuns(const nlohmann::json& runs, const ReportSettings& settings) {
  std::vector<ReportFlag> flags;
  CheckUnfinished(runs, settings, flags);
  for (const auto& run : runs) {
    const std::string who = run["player"].get<std::string>() + " seed " + std::to_string(run["seed"].get<unsigned long long>());
    for (const auto& level : run["levels"]) {
      const Stretch stretch = LongestWithNothingToBuy(level, settings.rowSeconds);
      // Reaching the limit is enough: 4 minutes at 10 s a row is 24 rows, or 240 s.
      if (stretch.seconds >= settings.nothingToBuyMinutes * 60)
        flags.push_back({"nothing to buy", Where(level) + ", " + who + ": " + Duration(stretch.seconds) +
                                               " of play with nothing to buy, from " + Duration(stretch.from) + " on"});
      if (run["player"] == "greedy" && Sum(level, true) > Sum(level, false))
        flags.push_back({"away pays more", Where(level) + ", " + who + ": time away paid " +
                                               StringFormats::FormatBigInt(Sum(level, true), 3) + ", play " +
                                               StringFormats::FormatBigInt(Sum(level, false), 3)});
      const double frozen = level["frozenSeconds"].get<double>();
      // A record without this key counts as 0 and raises no flag. The longest single stand-still
      // decides; the sum and its causes only fill in the text.
      const double longest = level.value("longestFrozenSeconds", 0.0);
      if (longest > settings.frozenSeconds) {
        std::string causes;
        for (const auto& [cause, seconds] : level["frozenBy"].items())
          causes += (causes.empty() ? "" : ", ") + cause + " " + std::to_string(static_cast<int>(seconds.get<double>())) + " s";
        flags.push_back({"frozen", Where(level) + ", " + who + ": stood still " +
                                       std::to_string(static_cast<int>(longest)) + " s at a stretch, " +
                                       std::to_string(static_cast<int>(frozen)) + " s in all (" + causes + ")"});
      }
    }
  }
  return flags;
}
