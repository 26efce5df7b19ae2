#pragma once
// BalanceSimulator: plays a level headless for a span of time and records how the economy
// moves: the tool for tuning content/. It starts from a fresh, in-memory save unless a save file
// is given, so the player's own save is never touched.
#include "ScriptedPlayer.h"
#include "game/balls/FrozenTimeMeter.h"
#include "game/economy/IncomeLedger.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SimulationOptions {
  int island = 1;
  int level = 1;
  double minutes = 30;
  ScriptedPlayerOptions player;
  std::optional<std::filesystem::path> saveFile;
  double rowEverySeconds = 60;
  unsigned long long seed = 20261223;
  // The calendar moment the run starts at; the system's present when 0. Chained runs pass the
  // previous run's end plus the time away, so time away is paid as the game pays it.
  int64_t startUtcMicros = 0;
  std::function<bool()> stopRequested;  // asked after each frame: true ends the run early
};

struct SimulationRow;

// Who watches a run as it goes: each row when it is taken, and the seconds played so far
// (called every few hundred frames).
struct SimulationWatch {
  std::function<void(const SimulationRow&)> row;
  std::function<void(double played)> progress;
};

struct SimulationRow {
  double time = 0;  // real seconds of play
  std::string money;
  std::string totalMoney;
  int partsOpen = 0;
  std::vector<int> partLevels;
  std::string incomePerSecond;  // earned over the last row's span, per second
  std::string stars;
  int ballsInPlay = 0;
  int forgeLevel = 0;  // 0 when the level has no forge
  bool canBuy = false;  // some part could be opened or levelled with what the player holds
};

struct SimulationResult {
  std::vector<SimulationRow> rows;
  SimulationRow summary;
  double wallSeconds = 0;
  double secondPartOpenedAt = -1;  // real seconds; -1 when it never opened
  double levelCompletedAt = -1;
  std::string moneyRequired;
  std::string saveProblem;  // why the last commit of a save file failed; empty when it did not
  FrozenTimeMeter frozen;   // how much of the run the game stood still, and why
  double longestFrozenSeconds = 0;  // the longest unbroken stretch of it
  IncomeLedger income;      // the run's money by source
  BigInteger starsEarned;   // every rise of the star count, summed frame by frame
  BigInteger starsSpent;
  int64_t endUtcMicros = 0;  // the calendar moment the run ended at
  // What the scripted player did.
  long long taps = 0;
  int partsOpened = 0;
  long long partLevelsBought = 0;
  int forgeLevelsBought = 0;
};

SimulationResult RunSimulation(const SimulationOptions& options, const SimulationWatch& watch = {});

// The table is its header, one line per row, then the summary; the parts can be printed as
// they come.
std::string FormatTable(const SimulationResult& result);
std::string FormatTableHeader();
std::string FormatTableRow(const SimulationRow& row);
std::string FormatTableSummary(const SimulationResult& result);
nlohmann::json ToJson(const SimulationResult& result);
