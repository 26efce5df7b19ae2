#pragma once
// TreckEventsController: the one sender of gameplay and milestone events, and the launch
// bookkeeping the milestones need (first launch, launch count, days played).
//
// Every gameplay event carries the standard parameters (time, level, island, every wallet).
// Events are kept in memory (the latest kKeptEvents) and, when `eventsFile` is set (the windowed
// game sets it beside the save) and the player has not taken the consent back, appended to it
// as one JSON object per line (EventsLog: rotated at 1 MB, three files kept). Milestones also
// go to the attribution recorder. Nothing is sent anywhere else. Kept across scene loads; a
// second copy removes itself at once.
#include "engine/core/Component.h"
#include "game/services/EventsLog.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TreckEventsController : public engine::Behaviour<TreckEventsController> {
 public:
  static constexpr std::size_t kKeptEvents = 1000;
  static constexpr std::uintmax_t kRotateBytes = EventsLog::kRotateBytes;
  static inline TreckEventsController* instance = nullptr;
  // Where the next controller writes; set by the game before its first scene.
  static inline std::filesystem::path defaultEventsFile;

  using Parameters = std::vector<std::pair<std::string, std::string>>;
  struct TrackedEvent {
    std::string name;
    Parameters parameters;  // the event's own
    Parameters standard;    // the standard ones (none for milestones)
  };

  std::filesystem::path eventsFile;  // empty: events stay in memory only
  std::deque<TrackedEvent> events;
  std::string startTime;  // the first launch, as stored
  int daysPlayed = 0;
  int session_num = 0;
  int levelsFinished = 0;
  bool oneSessionIn24_48hrs = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TreckTutor(std::string_view name, bool start);
  void TreckLocationOpen() { Send({"location_open", {}, {}}, false); }
  void Check_Levels_Finished();
  void Treck_Upgrade_Chain(std::string upgrade_block, std::string upgrade_level,
                           std::string currency, std::string price);
  void Treck_Upgrade_Forge(std::string upgrade_level, std::string currency, std::string price);
  void TreckSegment(std::string name) { Send({"ab_segment", {{"name", std::move(name)}}, {}}, false); }
  // Something bought with an in-game currency, or granted.
  void TreckItem_Purchase(std::string itemName, std::string currency, std::string price);
  void TreckShop_open() { Send({"shop_open", {}, {}}, InLevel()); }
  void TreckShop_closed() { Send({"shop_closed", {}, {}}, InLevel()); }
  // Only the attribution recorder hears this one.
  void TreckTestEventAttribution();

  static Parameters GetStandartParamsObject(bool inGame);

 private:
  static bool InLevel();
  void LaunchBookkeeping();
  void Send(TrackedEvent event, bool inGame);
  void SendMilestone(std::string name);
  void Record(TrackedEvent event);
  void AppendToFile(const TrackedEvent& event);

  EventsLog log_;
};
