#include "game/services/TreckEventsController.h"

#include "engine/core/KeptInstance.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>

namespace {
constexpr const char* kLevelsFinishedKey = "levelsFinished";
// Completion counts that are worth a milestone of their own.
constexpr std::array<int, 6> kLevelMilestones = {1, 3, 7, 14, 30, 60};
}  // namespace

void TreckEventsController::Awake() { engine::KeepOnlyInstance(instance, *this); }

void TreckEventsController::OnDestroy() { engine::ForgetInstance(instance, *this); }

void TreckEventsController::TreckTutor(std::string_view name, bool start) {
  Send({std::string(start ? "tutorial_started_" : "tutorial_completed_") + std::string(name), {}});
}

void TreckEventsController::Check_Levels_Finished() {
  levelsFinished = engine::Store().GetInt(kLevelsFinishedKey, 0) + 1;
  engine::Store().SetInt(kLevelsFinishedKey, levelsFinished);
  if (std::find(kLevelMilestones.begin(), kLevelMilestones.end(), levelsFinished) != kLevelMilestones.end())
    Send({"level_" + std::to_string(levelsFinished) + "_finished", {}});
}

void TreckEventsController::Treck_Upgrade_Forge(std::string upgrade_level, std::string currency, std::string price) {
  Send({"upgrade_forge",
        {{"upgrade_level", std::move(upgrade_level)}, {"currency", std::move(currency)}, {"price", std::move(price)}}});
}

void TreckEventsController::Treck_Upgrade_Chain(std::string upgrade_block, std::string upgrade_level,
                                                std::string currency, std::string price) {
  Send({"upgrade_chain",
        {{"upgrade_block", std::move(upgrade_block)},
         {"upgrade_level", std::move(upgrade_level)},
         {"currency", std::move(currency)},
         {"price", std::move(price)}}});
}

void TreckEventsController::TreckItem_Purchase(std::string itemName, std::string currency, std::string price) {
  Send({"item_purchase",
        {{"item_name", std::move(itemName)}, {"currency", std::move(currency)}, {"price", std::move(price)}}});
}

void TreckEventsController::Send(TrackedEvent event) {
  engine::log::Info("         TRACKING EVENT - " + event.name);
  if (!eventsFile.empty() && !fileFailed_) AppendToFile(event);
  events.push_back(std::move(event));
  if (events.size() > kKeptEvents) events.pop_front();
}

void TreckEventsController::AppendToFile(const TrackedEvent& event) {
  nlohmann::json line = {{"event", event.name}, {"parameters", nlohmann::json::object()}};
  for (const auto& [key, value] : event.parameters) line["parameters"][key] = value;
  std::ofstream out(eventsFile, std::ios::app);
  out << line.dump() << '\n';
  if (out) return;
  fileFailed_ = true;
  engine::log::Warning("events log " + eventsFile.string() + " cannot be written; events stay in memory");
}
