#pragma once
// ReportRun: one player style with one seed playing the chosen islands' levels in order through
// one save, as that player would: visits played present, the game closed between them for the
// style's time away (paid on return as the game pays it), the next level once one is complete
// or once the style's allowed calendar time is used up.
#include "PlayerProfile.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

// Every run starts on the same calendar moment, so its record depends on its plan alone.
inline constexpr int64_t kRunStartUtcMicros = 1'798'761'600'000'000;  // 2027-01-01 00:00 UTC

struct RunPlan {
  PlayerProfile player;
  unsigned long long seed = 1;
  std::vector<int> islands;
  double rowSeconds = 10;
  std::filesystem::path saveFile;
};

// The run's record: per level its rows, openings, finish time, income by source, stars and
// frozen time. Holds nothing of the wall clock, so equal plans give equal records.
nlohmann::json PlayRun(const RunPlan& plan);

// How many levels content/ gives an island (0 when it has none yet).
int LevelsOfIsland(int island);
