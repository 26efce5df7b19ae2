#pragma once
// AttributionAnalyticsManager: the install-attribution service, as a recorder. At start it
// records what it would hand the service (the application id, the object that hears its
// answers, debug output on) and then every milestone it is given, each a line of the events
// file beside the save; the developer key is a setting (content/services.json) and is checked
// but never written out. Nothing goes over the network. After the player takes the consent
// back, nothing more is recorded. Kept across scene loads; a second copy removes itself.
#include "engine/core/Component.h"
#include "game/services/EventsLog.h"

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

class AttributionAnalyticsManager : public engine::Behaviour<AttributionAnalyticsManager> {
 public:
  static constexpr const char* kAppId = "com.quendrix.tumbleton";
  static constexpr std::size_t kKeptEvents = 200;
  static inline AttributionAnalyticsManager* instance = nullptr;

  std::string devKey;          // empty: read from content/services.json at start
  std::string callbackObject;  // likewise
  std::filesystem::path eventsFile;  // empty: the recorder keeps its lines in memory only
  bool started = false;
  std::deque<std::string> tracked;  // the latest event names

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TrackEvent(std::string_view name);
  // A developer key is 22 letters and digits.
  static bool KeyLooksValid(std::string_view key);

 private:
  EventsLog log_;
};
