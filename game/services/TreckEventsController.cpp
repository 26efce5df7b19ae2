/*
 * Builds gameplay and milestone events and hands both to Record, which logs, writes and keeps
 * them. Gameplay events pass through Send, which adds a snapshot of level and wallets; milestones
 * go through SendMilestone, which tells the attribution recorder first. Start updates the stored
 * launch counters and may already raise milestones. The store holds the counters between runs, and
 * the members mirror them.
 */
#include "game/services/TreckEventsController.h"

#include "engine/core/KeptInstance.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/SpentTime.h"
#include "game/economy/StarsBarControlle.h"
#include "game/services/AttributionAnalyticsManager.h"
#include "game/services/GDPRController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {
constexpr const char* kLevelsFinishedKey = "levelsFinished";
constexpr int kLevelScene = 1;
// Completion counts that are worth a milestone of their own.
constexpr std::array<int, 6> kLevelMilestones = {1, 3, 7, 14, 30, 60};
constexpr std::array<int, 4> kLaunchMilestones = {1, 3, 5, 10};
// Indexed by currency id, so the order decides which wallet is reported under which name.
constexpr std::array<const char*, 4> kColours = {"yellow", "green", "red", "purple"};
constexpr std::int64_t kHourMicros = 3'600'000'000;

template <std::size_t N>
bool Contains(const std::array<int, N>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void TreckEventsController::Awake() {
  // A rejected duplicate leaves here, before it takes on an events file.
  if (!engine::KeepOnlyInstance(instance, *this)) return;
  if (eventsFile.empty()) eventsFile = defaultEventsFile;
}

void TreckEventsController::OnDestroy() { engine::ForgetInstance(instance, *this); }

void TreckEventsController::Start() { LaunchBookkeeping(); }

// Reads the stored counters, writes the updated ones back, then checks the two launch milestones.
// The counters are saved before any milestone goes out, so each launch is counted even if nothing
// is sent.
void TreckEventsController::LaunchBookkeeping() {
  auto& store = engine::Store();
  const std::int64_t now = engine::Clock().UtcMicros();
  // Starting from `now` gives a first launch, or one with an unreadable start moment, zero hours
  // played.
  std::int64_t first = now;
  startTime = store.GetString("startDateTime", "");
  try {
    if (!startTime.empty()) first = engine::ToUtcMicros(SpentTime::ParseMoment(startTime));
  } catch (const std::invalid_argument&) {
    engine::log::Warning("stored startDateTime is not a moment; the first launch counts from now");
    // Clearing the bad text lets the next step store a fresh start moment in its place.
    startTime.clear();
  }
  if (startTime.empty()) startTime = SpentTime::FormatMoment(engine::Clock().LocalNow());
  // Whole hours, held at zero when the clock has been set back before the first launch. After 49
  // hours 50 minutes this gives 49, and so 2 days played.
  const std::int64_t hours = std::max<std::int64_t>(0, (now - first) / kHourMicros);
  daysPlayed = static_cast<int>(hours / 24);
  session_num = store.GetInt("session_num", 0) + 1;
  levelsFinished = store.GetInt(kLevelsFinishedKey, 0);
  oneSessionIn24_48hrs = store.GetInt("oneSessionIn24_48hrs", 0) == 1;
  store.SetString("startDateTime", startTime);
  store.SetInt("session_num", session_num);
  store.SetInt("oneSessionIn24_48hrs", oneSessionIn24_48hrs ? 1 : 0);
  store.SetInt(kLevelsFinishedKey, levelsFinished);
  // The fifth launch on day 6 sends "sessions_start_5"; on day 7 it sends nothing.
  if (daysPlayed <= 6 && Contains(kLaunchMilestones, session_num)) {
    SendMilestone("sessions_start_" + std::to_string(session_num));
  }
  engine::log::Info("Hours: " + std::to_string(hours));
  // Hours are already rounded down, so 48 hours 59 minutes still falls inside the window. The
  // stored flag limits this milestone to one launch, and it is set before sending.
  if (hours >= 24 && hours <= 48 && !oneSessionIn24_48hrs) {
    oneSessionIn24_48hrs = true;
    store.SetInt("oneSessionIn24_48hrs", 1);
    SendMilestone("day_1_session");
  }
}

bool TreckEventsController::InLevel() {
  engine::World* world = engine::World::current();
  return world && world->activeScene().buildIndex() == kLevelScene;
}

// Takes the snapshot at the moment of the call. Outside a level the number is "0" and the location
// is empty, while the wallets are reported either way.
TreckEventsController::Parameters TreckEventsController::GetStandartParamsObject(bool inGame) {
  Parameters out;
  out.emplace_back("event_timestamp", std::to_string(engine::Clock().UtcMillis()));
  const CrossSceneData& session = CrossSceneData::Current();
  out.emplace_back("level_number", std::to_string(inGame ? session.lvl : 0));
  out.emplace_back("location", inGame ? session.worldName : "");
  for (int id = 0; id < 4; ++id) {
    BigInteger coins = MoneyController::GetMoneyByID(id);
    // Reported at a hundredth of the stored amount: 12300 goes out as "123".
    coins /= 100;
    out.emplace_back(std::string("coins_") + kColours[static_cast<std::size_t>(id)], coins.ToString());
  }
  for (int id = 0; id < 4; ++id) {
    out.emplace_back(std::string("stars_") + kColours[static_cast<std::size_t>(id)], StarsBarControlle::GetStarsCount(id).ToString());
  }
  // The live controller's count comes first; without one, as in a scene that has none, the static
  // count is used.
  out.emplace_back("gems", std::to_string(GemsController::instance ? GemsController::instance->gems : GemsController::GetCount()));
  return out;
}

void TreckEventsController::TreckTutor(std::string_view name, bool start) {
  Send({std::string(start ? "tutorial_started_" : "tutorial_completed_") + std::string(name), {}, {}}, true);
}

// Counts up from the stored value, not the member. The third finish sends "level_3_finished"; the
// fourth only raises the count.
void TreckEventsController::Check_Levels_Finished() {
  levelsFinished = engine::Store().GetInt(kLevelsFinishedKey, 0) + 1;
  engine::Store().SetInt(kLevelsFinishedKey, levelsFinished);
  if (Contains(kLevelMilestones, levelsFinished)) SendMilestone("level_" + std::to_string(levelsFinished) + "_finished");
}

void TreckEventsController::Treck_Upgrade_Forge(std::string upgrade_level, std::string currency, std::string price) {
  Send({"upgrade_forge",
        {{"upgrade_level", std::move(upgrade_level)}, {"currency", std::move(currency)}, {"price", std::move(price)}},
        {}},
       true);
}

void TreckEventsController::Treck_Upgrade_Chain(std::string upgrade_block, std::string upgrade_level,
                                                std::string currency, std::string price) {
  Send({"upgrade_chain",
        {{"upgrade_block", std::move(upgrade_block)},
         {"upgrade_level", std::move(upgrade_level)},
         {"currency", std::move(currency)},
         {"price", std::move(price)}},
        {}},
       true);
}

// Purchases can happen outside a level, so the active scene decides whether level and location are
// filled in.
void TreckEventsController::TreckItem_Purchase(std::string itemName, std::string currency, std::string price) {
  Send({"item_purchase",
        {{"item_name", std::move(itemName)}, {"currency", std::move(currency)}, {"price", std::move(price)}},
        {}},
       InLevel());
}

// The standard list is replaced here, so callers leave it empty.
void TreckEventsController::Send(TrackedEvent event, bool inGame) {
  event.standard = GetStandartParamsObject(inGame);
  Record(std::move(event));
}

// The recorder is told before Record because the name is moved away there. Going round Send is
// what keeps the standard parameters off milestones.
void TreckEventsController::SendMilestone(std::string name) {
  if (AttributionAnalyticsManager::instance) AttributionAnalyticsManager::instance->TrackEvent(name);
  Record({std::move(name), {}, {}});
}

void TreckEventsController::Record(TrackedEvent event) {
  engine::log::Info("         TRACKING EVENT - " + event.name);
  // A player who took the consent back has nothing more written for the services.
  if (!eventsFile.empty() && !GDPRController::Withdrawn()) AppendToFile(event);
  // Moving comes after the file write, which still needs the event's contents.
  events.push_back(std::move(event));
  // One event enters per call, so dropping one from the front is enough to hold the limit.
  if (events.size() > kKeptEvents) events.pop_front();
}

void TreckEventsController::AppendToFile(const TrackedEvent& event) {
  // When `eventsFile` changes during a run, a fresh log replaces the old one, so no state of the
  // former file carries over.
  if (log_.file != eventsFile) {
    log_ = EventsLog();
    log_.file = eventsFile;
  }
  nlohmann::json line = {{"event", event.name}, {"parameters", nlohmann::json::object()}};
  for (const auto& [key, value] : event.standard) line["parameters"][key] = value;
  // Written after the standard parameters, so an event's own value wins when both use the same
  // key. Values stay text, as in "gems": "12".
  for (const auto& [key, value] : event.parameters) line["parameters"][key] = value;
  log_.Append(line);
}

void TreckEventsController::TreckTestEventAttribution() {
  if (AttributionAnalyticsManager::instance) AttributionAnalyticsManager::instance->TrackEvent("test_event_cm");
}
