#pragma once
// PlayerProfile: a style of player for the balance report, read from content/players.json: how
// fast it taps, how long it stays, how long it is gone between visits, whether it takes the
// rewarded choices, and the calendar time a designer allows it per level.
#include <optional>
#include <string>
#include <vector>

struct PlayerProfile {
  std::string name;
  double tapsPerSecond = 0;
  double visitMinutes = 10;
  double awayMinutes = 0;
  bool watchesRewards = false;
  double finishWithinHours = 1;
};

struct ReportSettings {
  std::vector<PlayerProfile> players;
  double nothingToBuyMinutes = 4;  // a longer present stretch with nothing to buy is flagged
  double frozenSeconds = 20;       // a longer unbroken stand-still is flagged
  double rowSeconds = 10;
};

// Reads content/players.json. On a missing or malformed file: one line naming the file and the
// key that is wrong, and nothing.
std::optional<ReportSettings> LoadReportSettings();
