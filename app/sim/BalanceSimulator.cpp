/*
 * Plays one level without a display, using a scripted player, and reports what happened as a
 * result, a text table or JSON. RunSimulation sets up the store and the random seed, builds a
 * world and runs it frame by frame; StarFlow and FrozenStretch follow along, and Snapshot takes a
 * row at each interval. Game state is reached through static instance pointers, which are checked
 * for null before use. The store and the income ledger are set globally for the length of a run,
 * so two runs must not overlap in one process.
 */
#include "BalanceSimulator.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/BallsPoolSpawner.h"
#include "game/balls/BallsSpawner.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/levels/LasersPool.h"
#include "game/bonuses/BallBonus.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/levels/Forge.h"
#include "game/levels/ForgeController.h"
#include "game/machine/LevelController.h"
#include "game/machine/ProgressController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/navigation/GameScenes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {
// Whether the strip offers anything the player can pay for right now: a part to open with stars
// or a level of an open part with money.
bool CanBuy() {
  auto* strip = UphgradeButtonsController::instance;
  auto* wallet = MoneyController::instance;
  if (!strip || !wallet) return false;
  // Without a star bar the player counts as having no stars, so a part with a price above zero
  // cannot be opened.
  const BigInteger stars = StarsBarControlle::instance ? StarsBarControlle::instance->currStars : BigInteger(0);
  for (int i = 0; i < strip->buttonsCount && i < static_cast<int>(strip->upgradeButtons.size()); ++i) {
    const UpgradeButton& button = *strip->upgradeButtons[static_cast<std::size_t>(i)];
    // A bought button is priced in money for its next level; one not yet bought is weighed against
    // the stars.
    if (button.bought ? wallet->EnoughtMoney(button.currPrice) : stars >= button.openPrice.value()) return true;
  }
  return false;
}

// Follows the star count frame by frame, so stars that come and go between rows are counted.
class StarFlow {
 public:
  // Works on the net change between two frames: 3 earned and 5 spent within one frame count as 2
  // spent. While the star bar is missing the last count is kept, so a change over the gap is
  // counted once it returns.
  void Frame(SimulationResult& result) {
    if (!StarsBarControlle::instance) return;
    const BigInteger& now = StarsBarControlle::instance->currStars;
    // The first count seen is the baseline, so stars the player already holds then are not taken
    // as earned.
    if (seen_ && now != last_) {
      if (now > last_) result.starsEarned += now - last_;
      else result.starsSpent += last_ - now;
    }
    last_ = now;
    seen_ = true;
  }

 private:
  BigInteger last_;
  bool seen_ = false;
};

// The longest unbroken stand-still: a popup or tutorial left open shows as one long stretch,
// where many short waits (a star ball's claim) only add up.
class FrozenStretch {
 public:
  void Frame(double realSeconds, SimulationResult& result) {
    // A single frame with time running ends the stretch; the maximum keeps the longest one so far.
    current_ = engine::Time::timeScale() > 0 ? 0 : current_ + realSeconds;
    result.longestFrozenSeconds = std::max(result.longestFrozenSeconds, current_);
  }

 private:
  double current_ = 0;
};

// Reads the present state; parts of the game that are missing leave their fields at a default or
// zero. Income is the rise of TotalMoney since earnedBefore, not of the money held: 5000 more over
// a span of 10 gives 500 a second.
SimulationRow Snapshot(double time, const BigInteger& earnedBefore, double span) {
  SimulationRow row;
  row.time = time;
  if (auto* wallet = MoneyController::instance) {
    row.money = wallet->money.ToString();
    row.totalMoney = wallet->TotalMoney().ToString();
    const BigInteger earned = wallet->TotalMoney() - earnedBefore;
    row.incomePerSecond = span > 0 ? (earned / static_cast<int64_t>(span)).ToString() : "0";
  }
  if (auto* level = LevelController::instance ? LevelController::instance->currLevel : nullptr) {
    row.partsOpen = level->partsOpen;
  }
  if (auto* strip = UphgradeButtonsController::instance) {
    for (int i = 0; i < strip->buttonsCount && i < static_cast<int>(strip->upgradeButtons.size()); ++i) {
      row.partLevels.push_back(strip->upgradeButtons[static_cast<std::size_t>(i)]->currLVL);
    }
  }
  row.stars = StarsBarControlle::instance ? StarsBarControlle::instance->currStars.ToString() : "0";
  row.forgeLevel = Forge::instance ? Forge::instance->currLVL : 0;
  // The count is a sum of four: the spawner's active balls, the dummy spawner's own count, and the
  // active children of the laser pool and the balls pool.
  row.ballsInPlay = BallsSpawner::instance ? static_cast<int>(BallsSpawner::instance->activeBalls.size()) : 0;
  if (auto* dummyBalls = DummyBallsSpawner::instance) row.ballsInPlay += dummyBalls->ballsInPlay;
  row.canBuy = CanBuy();
  if (auto* lasers = LasersPool::instance) {
    for (engine::Transform* child : lasers->transform().children()) row.ballsInPlay += child->gameObject().activeSelf() ? 1 : 0;
  }
  if (auto* pool = BallsPoolSpawner::instance) {
    for (engine::Transform* child : pool->transform().children()) row.ballsInPlay += child->gameObject().activeSelf() ? 1 : 0;
  }
  return row;
}

// Without a save file the store lives in memory, so no later run can continue from it.
std::unique_ptr<engine::KeyValueStore> OpenStore(const SimulationOptions& options) {
  return options.saveFile ? engine::KeyValueStore::Open(*options.saveFile) : engine::KeyValueStore::OpenInMemory();
}
}  // namespace

SimulationResult RunSimulation(const SimulationOptions& options, const SimulationWatch& watch) {
  auto store = OpenStore(options);
  engine::SetStore(store.get());
  // Seeded before the world exists, so that random draws during loading repeat as well.
  engine::Random::Seed(options.seed);
  SimulationResult result;
  {
    // This inner block destroys the world before the store is unset and committed, so the store is
    // still there for whatever the world does while closing.
    engine::World world;
    GameScenes::Register(world, {.island = options.island, .level = options.level});
    engine::HeadlessRunner runner(world, {.startUtcMicros = options.startUtcMicros});
    // Points into the local result, so it must be cleared before this function returns.
    MoneyController::ledger = &result.income;
    StarFlow stars;
    FrozenStretch stretch;
    world.LoadSceneNow(GameScenes::kLoadingScene);
    ScriptedPlayer player(options.player);
    // Time advances by the runner's fixed frame length, so the recorded times do not depend on the
    // speed of the machine.
    const double frameSeconds = static_cast<double>(runner.frameMicros()) / 1e6;
    const auto wallStart = std::chrono::steady_clock::now();
    double now = 0, lastRow = 0;
    BigInteger earnedAtLastRow;
    long long frames = 0;
    runner.RunFor(options.minutes * 60, [&] {
      now += frameSeconds;
      // Asking to quit does not leave this callback: the rest still runs for the frame, so a stop
      // on completion also gets its completion time recorded below.
      if (options.stopRequested && options.stopRequested()) world.RequestQuit();
      result.frozen.Frame(frameSeconds);
      if (watch.progress && ++frames % 600 == 0) watch.progress(now);
      // The player acts before the followers look, so what it spends is counted in the same frame.
      player.Tick(frameSeconds);
      stars.Frame(result);
      stretch.Frame(frameSeconds, result);
      // A negative time means not yet seen, so the first frame that meets the condition is kept.
      if (result.secondPartOpenedAt < 0 && LevelController::instance && LevelController::instance->currLevel &&
          LevelController::instance->currLevel->partsOpen >= 2)
        result.secondPartOpenedAt = now;
      if (result.levelCompletedAt < 0 && ProgressController::instance && ProgressController::instance->complete)
        result.levelCompletedAt = now;
      // The allowance absorbs rounding in the summed frame times; without it a row due at 10 s
      // could slip to the next frame.
      if (now - lastRow + 1e-9 < options.rowEverySeconds) return;
      result.rows.push_back(Snapshot(now, earnedAtLastRow, now - lastRow));
      if (watch.row) watch.row(result.rows.back());
      // Moved on only after the snapshot, which needs the old total and the old row time to work
      // out the income in between.
      if (MoneyController::instance) earnedAtLastRow = MoneyController::instance->TotalMoney();
      lastRow = now;
    });
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Must be taken before the world quits, while the instances it reads are there. It measures
    // from zero over the whole run.
    result.summary = Snapshot(now, BigInteger(0), now);
    if (ProgressController::instance) result.moneyRequired = ProgressController::instance->RequiredMoney().ToString();
    result.endUtcMicros = runner.clock().UtcMicros();
    result.taps = player.taps();
    result.partsOpened = player.partsOpened();
    result.partLevelsBought = player.levelsBought();
    result.forgeLevelsBought = player.forgeLevelsBought();
    // The ledger is detached after quitting, so income booked while closing would still be
    // recorded.
    world.Quit();
    MoneyController::ledger = nullptr;
  }
  engine::SetStore(nullptr);
  store->Commit();
  // Asked after the commit, so that a failure to write can show up in the result.
  result.saveProblem = store->SaveProblem();
  return result;
}

namespace {
// Text that cannot be parsed as a number is shown as it stands.
std::string Coins(const std::string& hundredths) {
  BigInteger amount;
  return BigInteger::TryParse(hundredths, amount) ? StringFormats::FormatBigInt(amount, 3) : hundredths;
}

std::string Levels(const std::vector<int>& levels) {
  std::string out;
  for (int l : levels) out += (out.empty() ? "" : " ") + std::to_string(l);
  return out;
}
}  // namespace

std::string FormatTableHeader() {
  char line[512];
  std::snprintf(line, sizeof line, "%8s %10s %10s %6s %7s %10s %6s %6s  %s\n", "time", "money", "earned", "parts",
                "balls", "income/s", "stars", "forge", "part levels");
  return line;
}

// The widths must match FormatTableHeader; the time takes 7 places plus the s, to fill the
// header's 8.
std::string FormatTableRow(const SimulationRow& r) {
  char line[512];
  std::snprintf(line, sizeof line, "%7.0fs %10s %10s %6d %7d %10s %6s %6d  %s\n", r.time, Coins(r.money).c_str(),
                Coins(r.totalMoney).c_str(), r.partsOpen, r.ballsInPlay, Coins(r.incomePerSecond).c_str(),
                r.stars.c_str(), r.forgeLevel, Levels(r.partLevels).c_str());
  return line;
}

std::string FormatTable(const SimulationResult& result) {
  std::string out = FormatTableHeader();
  for (const SimulationRow& r : result.rows) out += FormatTableRow(r);
  return out + FormatTableSummary(result);
}

std::string FormatTableSummary(const SimulationResult& result) {
  std::string out;
  char line[512];
  // Negative times stand for events that did not happen; others lose their fraction, so 75.9 reads
  // 75 s.
  auto at = [](double t) { return t < 0 ? std::string("never") : std::to_string(static_cast<int>(t)) + " s"; };
  out += "summary: earned " + Coins(result.summary.totalMoney) + " of " + Coins(result.moneyRequired) +
         " needed, parts open " + std::to_string(result.summary.partsOpen) + ", part 2 opened at " +
         at(result.secondPartOpenedAt) + ", level completed at " + at(result.levelCompletedAt) + "\n";
  // The last figure is the speed-up: 3600 s played in 12 s gives 300 x, and a wall time of zero
  // gives 0 instead of a division by zero.
  std::snprintf(line, sizeof line, "simulated %.0f s in %.2f s of wall time (%.0f x)\n", result.summary.time,
                result.wallSeconds, result.wallSeconds > 0 ? result.summary.time / result.wallSeconds : 0.0);
  out += line;
  out += result.frozen.Summary() + "\n";
  return out;
}

namespace {
// Used for the rows and the summary alike, so a field added here appears in both. Amounts stay
// text.
nlohmann::json RowJson(const SimulationRow& r) {
  return {{"time", r.time},           {"money", r.money},   {"totalMoney", r.totalMoney},
          {"partsOpen", r.partsOpen}, {"partLevels", r.partLevels}, {"incomePerSecond", r.incomePerSecond},
          {"stars", r.stars},         {"ballsInPlay", r.ballsInPlay}, {"forgeLevel", r.forgeLevel},
          {"canBuy", r.canBuy}};
}
}  // namespace

// The summary is a normal row with run-wide fields added; events that did not happen keep their
// negative time here.
nlohmann::json ToJson(const SimulationResult& result) {
  nlohmann::json rows = nlohmann::json::array();
  for (const SimulationRow& r : result.rows) rows.push_back(RowJson(r));
  nlohmann::json summary = RowJson(result.summary);
  summary["moneyRequired"] = result.moneyRequired;
  summary["secondPartOpenedAt"] = result.secondPartOpenedAt;
  summary["levelCompletedAt"] = result.levelCompletedAt;
  summary["wallSeconds"] = result.wallSeconds;
  nlohmann::json causes = nlohmann::json::object();
  for (const auto& cause : result.frozen.causes()) causes[cause.name] = cause.seconds;
  summary["frozenSeconds"] = result.frozen.frozenSeconds();
  summary["frozenBy"] = causes;
  return {{"rows", rows}, {"summary", summary}};
}
