/*
 * Plays the levels of one island in order with a greedy simulated player and turns the times into
 * a text table or JSON. PlayPace is the entry: it calls PlayLevel once per level, and the save
 * file and a simulated clock are the state that passes from one level to the next, so the order of
 * the levels matters. PlayLevel reads the save on both sides of its simulation to record what the
 * level began and ended with. The two formatters work on the finished rows and play nothing.
 */
#include "PaceRun.h"

#include "BalanceSimulator.h"
#include "ReportRun.h"
#include "engine/core/Content.h"
#include "engine/store/KeyValueStore.h"
#include "game/bonuses/PrestigeController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/StarsBarControlle.h"
#include "game/machine/ProgressController.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>

namespace {
// Falls back to currency 0 when the island's JSON does not load, has no currency or holds one that
// is not an integer.
int CurrencyOfIsland(int island) {
  const auto data = engine::content::LoadJson("islands/island" + std::to_string(island) + ".json");
  return data && data->contains("currency") && (*data)["currency"].is_number_integer() ? (*data)["currency"].get<int>() : 0;
}

struct SaveState {
  int levelsDone = 0;
  std::string stars;
  int prestige = 0;
};

// Game seconds played per wall second: the simulator's speed.
double SpeedOf(double gameSeconds, double wallSeconds) { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }

SaveState ReadSave(const std::filesystem::path& file, int island, int levels) {
  const auto store = engine::KeyValueStore::Open(file);
  SaveState state;
  // Any nonzero value counts as finished and an absent key reads as 0, so a new save gives
  // levelsDone 0.
  for (int level = 1; level <= levels; ++level)
    state.levelsDone += store->GetInt(CrossSceneData::LevelKey(level, island) + "finished", 0) != 0 ? 1 : 0;
  // The star count stays decimal text and is not parsed, so its size does not matter here.
  state.stars = store->GetString(StarsBarControlle::StarsKey(CurrencyOfIsland(island)), "0");
  state.prestige = store->GetInt(PrestigeController::LevelKey(island), 0);
  return state;
}

// `clock` goes in and out: the simulation starts at it, and its end time is written back for the
// next level to start from, so no time passes between two levels.
PaceLevel PlayLevel(const PaceOptions& options, int island, int level, int levels, int64_t& clock) {
  // Has to be read before RunSimulation, which plays on this same save file and may change the
  // stars and finished levels.
  const SaveState before = ReadSave(options.saveFile, island, levels);
  SimulationOptions run;
  run.island = island;
  run.level = level;
  run.minutes = options.capMinutes;
  run.player.greedy = true;
  run.player.tapsPerSecond = options.tapsPerSecond;
  run.saveFile = options.saveFile;
  run.rowEverySeconds = options.curveSeconds;
  // Gives every level a seed of its own that repeats from run to run: seed 1, island 2, level 3
  // gives 1000003 + 203 * 131 = 1026596.
  run.seed = options.seed * 1000003ULL + static_cast<unsigned long long>(island * 100 + level) * 131ULL;
  run.startUtcMicros = clock;
  // The null test lets this be asked while no ProgressController exists; that counts as not
  // complete.
  run.stopRequested = [] { return ProgressController::instance && ProgressController::instance->complete; };
  const SimulationResult result = RunSimulation(run);
  clock = result.endUtcMicros;
  PaceLevel row;
  row.island = island;
  row.level = level;
  // A negative levelCompletedAt means the level was still open when the simulation stopped; the
  // time then comes from the summary.
  row.completed = result.levelCompletedAt >= 0;
  row.seconds = row.completed ? result.levelCompletedAt : result.summary.time;
  row.levelsDoneBefore = before.levelsDone;
  row.starsAtStart = before.stars;
  row.starsAtEnd = result.summary.stars;
  row.taps = result.taps;
  row.partsOpened = result.partsOpened;
  row.partLevelsBought = result.partLevelsBought;
  row.forgeLevelsBought = result.forgeLevelsBought;
  // The save is read a second time, so prestige gained during this level is included.
  row.prestige = ReadSave(options.saveFile, island, levels).prestige;
  row.wallSeconds = result.wallSeconds;
  for (const SimulationRow& r : result.rows) row.earned.emplace_back(r.time, r.totalMoney);
  // The rows are taken at intervals, so the closing summary is added to carry the curve to the end
  // of the play.
  row.earned.emplace_back(result.summary.time, result.summary.totalMoney);
  return row;
}
}  // namespace

std::vector<PaceLevel> PlayPace(const PaceOptions& options) {
  std::vector<PaceLevel> levels;
  int64_t clock = kRunStartUtcMicros;
  const int count = LevelsOfIsland(options.island);
  for (int level = 1; level <= count; ++level) levels.push_back(PlayLevel(options, options.island, level, count, clock));
  return levels;
}

std::string FormatPaceTable(const PaceOptions& options, const std::vector<PaceLevel>& levels) {
  char line[256];
  std::snprintf(line, sizeof line,
                "island %d, seed %llu, greedy player at %g taps/s, one new save, each level until complete\n",
                options.island, options.seed, options.tapsPerSecond);
  std::string out = line;
  std::snprintf(line, sizeof line, "%6s %5s %9s %8s %6s %7s %6s %10s %10s %8s %7s\n", "island", "level", "minutes", "taps",
                "parts", "levels", "forge", "stars in", "stars out", "prestige", "x real");
  out += line;
  // The total speed is total play over total wall time, not the mean of the speeds: two levels of
  // 600 s simulated in 2 s and 6 s run at 300 and 100, together at 1200 / 8 = 150.
  double total = 0;
  double wall = 0;
  for (const PaceLevel& l : levels) {
    total += l.seconds;
    wall += l.wallSeconds;
    std::snprintf(line, sizeof line, "%6d %5d %8.1f%s %8lld %6d %7lld %6d %10s %10s %8d %7.0f\n", l.island, l.level,
                  l.seconds / 60, l.completed ? " " : "+", l.taps, l.partsOpened, l.partLevelsBought, l.forgeLevelsBought,
                  l.starsAtStart.c_str(), l.starsAtEnd.c_str(), l.prestige, SpeedOf(l.seconds, l.wallSeconds));
    out += line;
  }
  std::snprintf(line, sizeof line, "total %14.1f %77.0f\n", total / 60, SpeedOf(total, wall));
  out += line;
  for (const PaceLevel& l : levels) {
    if (l.completed) continue;
    std::snprintf(line, sizeof line, "island %d level %d: not complete after %g min of play (the \"+\")\n", l.island, l.level,
                  options.capMinutes);
    out += line;
  }
  return out;
}

std::string PaceJson(const std::vector<PaceLevel>& levels) {
  nlohmann::json out = nlohmann::json::array();
  for (const PaceLevel& l : levels) {
    nlohmann::json earned = nlohmann::json::array();
    // The first element is a number, so nlohmann makes each point a two-element array [t, money]
    // and not an object member.
    for (const auto& [t, money] : l.earned) earned.push_back({t, money});
    out.push_back({{"island", l.island},
                   {"level", l.level},
                   {"completed", l.completed},
                   {"seconds", l.seconds},
                   {"levelsDoneBefore", l.levelsDoneBefore},
                   {"starsAtStart", l.starsAtStart},
                   {"starsAtEnd", l.starsAtEnd},
                   {"taps", l.taps},
                   {"partsOpened", l.partsOpened},
                   {"partLevelsBought", l.partLevelsBought},
                   {"forgeLevelsBought", l.forgeLevelsBought},
                   {"prestige", l.prestige},
                   {"wallSeconds", l.wallSeconds},
                   {"earned", earned}});
  }
  return out.dump() + "\n";
}
