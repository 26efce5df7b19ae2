/*
 * Records the start and each named event as JSON lines through its own EventsLog, and keeps the
 * latest names in memory. Withdrawn consent is checked before anything is recorded, in memory or
 * in the file. A poorly formed key is only logged and does not stop the recording.
 */
#include "game/services/AttributionAnalyticsManager.h"

#include "engine/core/KeptInstance.h"
#include "engine/core/Log.h"
#include "game/navigation/ServiceSettings.h"
#include "game/services/GDPRController.h"
#include "game/services/TreckEventsController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

void AttributionAnalyticsManager::Awake() {
  if (!engine::KeepOnlyInstance(instance, *this)) return;
  if (eventsFile.empty()) eventsFile = TreckEventsController::defaultEventsFile;
}

void AttributionAnalyticsManager::OnDestroy() { engine::ForgetInstance(instance, *this); }

bool AttributionAnalyticsManager::KeyLooksValid(std::string_view key) {
  // The lambda takes an unsigned char because isalnum is undefined for negative values, which a
  // plain char may hold.
  return key.size() == 22 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

void AttributionAnalyticsManager::Start() {
  if (devKey.empty()) devKey = ServiceSettings::Url("attributionDevKey");
  if (callbackObject.empty()) callbackObject = ServiceSettings::Url("attributionCallbackObject");
  if (!KeyLooksValid(devKey)) {
    engine::log::Info("no attribution developer key of 22 letters and digits in services.json; attribution is recorded only");
  }
  log_.file = eventsFile;
  // This is set even when consent is withdrawn and no start line is written.
  started = true;
  if (GDPRController::Withdrawn()) return;
  log_.Append({{"service", "attribution"},
               {"start", {{"appId", kAppId}, {"callbackObject", callbackObject}, {"debug", true},
                          {"devKeySet", KeyLooksValid(devKey)}}}});
}

void AttributionAnalyticsManager::TrackEvent(std::string_view name) {
  if (GDPRController::Withdrawn()) return;
  log_.file = eventsFile;  // an event may come before this recorder's own start
  tracked.emplace_back(name);
  // Dropping the oldest name keeps the list at 200 at most.
  if (tracked.size() > kKeptEvents) tracked.pop_front();
  log_.Append({{"service", "attribution"}, {"event", name}, {"values", nlohmann::json::object()}});
}
