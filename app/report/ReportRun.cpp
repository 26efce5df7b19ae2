/*
 * Plays a plan's levels one after another and turns them into a JSON record. PlayRun walks the
 * islands and hands one running clock by reference to PlayLevel, which repeats RunSimulation
 * visits on the plan's save file until the level is complete or its time is used up. LevelTally
 * folds the visits into rows and sums. The clock runs on from level to level, while the calendar
 * in a level's rows starts again at zero.
 */
#include "ReportRun.h"

#include "BalanceSimulator.h"
#include "game/machine/ProgressController.h"
#include "engine/core/Content.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {
constexpr double kMicros = 1e6;

ScriptedPlayerOptions PlayerOptions(const PlayerProfile& profile) {
  ScriptedPlayerOptions options;
  options.tapsPerSecond = profile.tapsPerSecond;
  options.greedy = true;  // every style buys what it can while it looks in
  options.watchesRewards = profile.watchesRewards;
  return options;
}

// Writes a key for each source, also when its amount is zero; amounts go in as text so that large
// ones keep their digits.
nlohmann::json IncomeJson(const IncomeLedger& ledger) {
  nlohmann::json income = nlohmann::json::object();
  for (std::size_t i = 0; i < IncomeLedger::kSources; ++i) {
    const auto source = static_cast<MoneySource>(i);
    income[IncomeLedger::Name(source)] = ledger.Of(source).ToString();
  }
  return income;
}

// What one level of a run adds up to over its visits.
struct LevelTally {
  nlohmann::json rows = nlohmann::json::array();
  nlohmann::json openings = nlohmann::json::array();
  nlohmann::json frozenBy = nlohmann::json::object();
  IncomeLedger income;
  BigInteger starsEarned, starsSpent;
  double frozenSeconds = 0;
  double longestFrozenSeconds = 0;
  double playSeconds = 0;
  int visits = 0;
  // -1 means no row has been seen yet, so the first row sets the starting count and records no
  // opening.
  int partsOpen = -1;

  void AddVisit(const SimulationResult& visit, double calendarAtStart) {
    ++visits;
    playSeconds += visit.summary.time;
    for (const SimulationRow& row : visit.rows) AddRow(row, calendarAtStart);
    for (std::size_t i = 0; i < IncomeLedger::kSources; ++i) {
      const auto source = static_cast<MoneySource>(i);
      income.Add(source, visit.income.Of(source));
    }
    starsEarned += visit.starsEarned;
    starsSpent += visit.starsSpent;
    frozenSeconds += visit.frozen.frozenSeconds();
    // A maximum, not a sum: a stand-still at the end of one visit is not joined to one at the
    // start of the next.
    longestFrozenSeconds = std::max(longestFrozenSeconds, visit.longestFrozenSeconds);
    for (const auto& cause : visit.frozen.causes())
      frozenBy[cause.name] = frozenBy.value(cause.name, 0.0) + cause.seconds;
  }

  // row.time counts from the start of the visit: a row at 30 s in a visit begun at 7200 s is
  // stored at 7230.
  void AddRow(const SimulationRow& row, double calendarAtStart) {
    const double t = calendarAtStart + row.time;
    if (partsOpen >= 0 && row.partsOpen > partsOpen) openings.push_back({{"t", t}, {"parts", row.partsOpen}});
    partsOpen = row.partsOpen;
    rows.push_back({{"t", t},
                    {"visit", visits},
                    {"money", row.money},
                    {"earned", row.totalMoney},
                    {"income", row.incomePerSecond},
                    {"parts", row.partsOpen},
                    {"stars", row.stars},
                    {"canBuy", row.canBuy}});
  }
};

nlohmann::json PlayLevel(const RunPlan& plan, int island, int level, int64_t& clock) {
  const PlayerProfile& player = plan.player;
  const double allowed = player.finishWithinHours * 3600;
  LevelTally tally;
  double calendar = 0;  // seconds since the level was first started, play and time away
  double finishedAt = -1;
  while (calendar < allowed) {
    SimulationOptions options;
    options.island = island;
    options.level = level;
    // The last visit is cut to the time left: with 30 minute visits and 600 s remaining it plays
    // 10 minutes.
    options.minutes = std::min(player.visitMinutes * 60, allowed - calendar) / 60;
    options.player = PlayerOptions(player);
    options.saveFile = plan.saveFile;
    options.rowEverySeconds = plan.rowSeconds;
    // Gives the visits of a level different seeds that repeat for the same plan: seed 1, island 2,
    // level 3, first visit gives 1000003 + 203 * 131 + 0 = 1026596.
    options.seed = plan.seed * 1000003ULL + static_cast<unsigned long long>(island * 100 + level) * 131ULL +
                   static_cast<unsigned long long>(tally.visits);
    options.startUtcMicros = clock;
    // The style moves on to the next level as soon as this one is complete.
    options.stopRequested = [] { return ProgressController::instance && ProgressController::instance->complete; };
    const SimulationResult visit = RunSimulation(options);
    tally.AddVisit(visit, calendar);
    clock = visit.endUtcMicros;
    calendar += visit.summary.time;
    if (visit.levelCompletedAt >= 0) {
      // The calendar already holds the whole visit, so that is taken back first: 8100 - 900 + 850
      // gives 8050.
      finishedAt = calendar - visit.summary.time + visit.levelCompletedAt;
      break;
    }
    // Without this, a style with no time away would loop forever, as the calendar would stand
    // still.
    if (visit.summary.time <= 0) break;  // the level could not be played at all
    // Clock and calendar must move by the same time away. It counts against the allowed time, so
    // the calendar can end above it.
    clock += static_cast<int64_t>(player.awayMinutes * 60 * kMicros);
    calendar += player.awayMinutes * 60;
  }
  return {{"island", island},
          {"level", level},
          {"finished", finishedAt >= 0},
          {"finishSeconds", finishedAt},
          {"calendarSeconds", calendar},
          {"playSeconds", tally.playSeconds},
          {"visits", tally.visits},
          {"rows", tally.rows},
          {"openings", tally.openings},
          {"income", IncomeJson(tally.income)},
          {"starsEarned", tally.starsEarned.ToString()},
          {"starsSpent", tally.starsSpent.ToString()},
          {"frozenSeconds", tally.frozenSeconds},
          {"longestFrozenSeconds", tally.longestFrozenSeconds},
          {"frozenBy", tally.frozenBy}};
}
}  // namespace

// A missing or unreadable file, or one without an economyData array, counts as no levels, and
// PlayRun then skips the island.
int LevelsOfIsland(int island) {
  const std::string file = "islands/island" + std::to_string(island) + ".json";
  if (!std::filesystem::exists(engine::content::Directory() / file)) return 0;
  const auto data = engine::content::LoadJson(file);
  if (!data || !data->contains("economyData") || !(*data)["economyData"].is_array()) return 0;
  return static_cast<int>((*data)["economyData"].size());
}

nlohmann::json PlayRun(const RunPlan& plan) {
  nlohmann::json levels = nlohmann::json::array();
  int64_t clock = kRunStartUtcMicros;
  for (int island : plan.islands) {
    const int count = LevelsOfIsland(island);
    for (int level = 1; level <= count; ++level) levels.push_back(PlayLevel(plan, island, level, clock));
  }
  return {{"player", plan.player.name}, {"seed", plan.seed}, {"levels", levels}};
}
