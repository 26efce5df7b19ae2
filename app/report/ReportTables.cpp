/*
 * Flattens the records made by PlayRun into two CSV texts, one line per level and one per progress
 * row. Both start their lines with the same four columns from RunColumns, so the tables can be
 * joined on them. Amounts are already text in the record and are copied as they stand, without a
 * detour through a double.
 */
#include "ReportTables.h"

#include "game/economy/IncomeLedger.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {
// Fixed three decimals: 12.3456 becomes 12.346, and the -1 of an unfinished level becomes -1.000.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The order must match the first four names in both headers.
std::string RunColumns(const nlohmann::json& run, const nlohmann::json& level) {
  return run["player"].get<std::string>() + "," + std::to_string(run["seed"].get<unsigned long long>()) + "," +
         std::to_string(level["island"].get<int>()) + "," + std::to_string(level["level"].get<int>());
}
}  // namespace

std::string LevelsCsv(const nlohmann::json& runs) {
  std::string out = "player,seed,island,level,finished,finish_seconds,calendar_seconds,play_seconds,visits,"
                    "stars_earned,stars_spent,frozen_seconds";
  for (std::size_t i = 0; i < IncomeLedger::kSources; ++i) {
    std::string name = IncomeLedger::Name(static_cast<MoneySource>(i));
    // Only the heading gets underscores; the lookup further down needs the name with its spaces,
    // as IncomeJson uses it for the key.
    for (char& c : name) c = c == ' ' ? '_' : c;
    out += ",income_" + name;
  }
  out += "\n";
  for (const auto& run : runs) {
    for (const auto& level : run["levels"]) {
      out += RunColumns(run, level) + "," + (level["finished"].get<bool>() ? "1" : "0") + "," +
             Number(level["finishSeconds"].get<double>()) + "," + Number(level["calendarSeconds"].get<double>()) + "," +
             Number(level["playSeconds"].get<double>()) + "," + std::to_string(level["visits"].get<int>()) + "," +
             level["starsEarned"].get<std::string>() + "," + level["starsSpent"].get<std::string>() + "," +
             Number(level["frozenSeconds"].get<double>());
      // Runs over the sources in the same order as the header loop, which keeps the columns
      // aligned. A source the record lacks is written as 0.
      for (std::size_t i = 0; i < IncomeLedger::kSources; ++i)
        out += "," + level["income"].value(IncomeLedger::Name(static_cast<MoneySource>(i)), std::string("0"));
      out += "\n";
    }
  }
  return out;
}

std::string RowsCsv(const nlohmann::json& runs) {
  std::string out = "player,seed,island,level,t,visit,money,earned,income_per_second,parts,stars,can_buy\n";
  for (const auto& run : runs) {
    for (const auto& level : run["levels"]) {
      // The same for all rows of a level, so it is built once.
      const std::string prefix = RunColumns(run, level);
      for (const auto& row : level["rows"]) {
        out += prefix + "," + Number(row["t"].get<double>()) + "," + std::to_string(row["visit"].get<int>()) + "," +
               row["money"].get<std::string>() + "," + row["earned"].get<std::string>() + "," +
               row["income"].get<std::string>() + "," + std::to_string(row["parts"].get<int>()) + "," +
               row["stars"].get<std::string>() + "," + (row["canBuy"].get<bool>() ? "1" : "0") + "\n";
      }
    }
  }
  return out;
}
