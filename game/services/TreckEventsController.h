#pragma once
// TreckEventsController: the one sender of gameplay and milestone events.
//
// Placeholder: each event is recorded with its parameters in memory (the latest kKeptEvents of
// them) and, when `eventsFile` is set, appended to that file as one JSON object per line. The
// analytics services, the standard parameters and the launch milestones arrive with their own
// feature. Kept across scene loads; a second copy removes itself at once.
#include "engine/core/Component.h"

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TreckEventsController : public engine::Behaviour<TreckEventsController> {
 public:
  static constexpr std::size_t kKeptEvents = 1000;
  static inline TreckEventsController* instance = nullptr;

  struct TrackedEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
  };

  std::filesystem::path eventsFile;  // empty: events stay in memory only
  std::deque<TrackedEvent> events;
  int levelsFinished = 0;

  void Awake() override;
  void OnDestroy() override;

  void TreckTutor(std::string_view name, bool start);
  void Check_Levels_Finished();
  void Treck_Upgrade_Chain(std::string upgrade_block, std::string upgrade_level,
                           std::string currency, std::string price);
  void Treck_Upgrade_Forge(std::string upgrade_level, std::string currency, std::string price);
  // Something bought with an in-game currency, or granted.
  void TreckItem_Purchase(std::string itemName, std::string currency, std::string price);
  // The player's test group, once per launch.
  void TreckSegment(std::string name) { Send({"ab_segment", {{"name", std::move(name)}}}); }
  // An island or level started from the map.
  void TreckLocationOpen() { Send({"location_open", {}}); }
  void TreckShop_open() { Send({"shop_open", {}}); }
  void TreckShop_closed() { Send({"shop_closed", {}}); }

 private:
  void Send(TrackedEvent event);
  void AppendToFile(const TrackedEvent& event);

  bool fileFailed_ = false;  // reported once, then the file is left alone
};
