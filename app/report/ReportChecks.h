#pragma once
// ReportChecks: what a designer wants flagged in the balance report: a level a style cannot
// finish in its allowed time, a present stretch with nothing to buy, time away outpaying play
// for the greedy style, and time the game stood frozen.
#include "PlayerProfile.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

struct ReportFlag {
  std::string kind;  // "unfinished", "nothing to buy", "away pays more", "frozen"
  std::string text;
};

// `runs` are the run records of PlayRun, in a fixed order.
std::vector<ReportFlag> CheckRuns(const nlohmann::json& runs, const ReportSettings& settings);

// The income a level took from play (everything but time away) and from time away, in
// hundredths, as decimal text summed exactly.
std::string PlayIncome(const nlohmann::json& level);
std::string AwayIncome(const nlohmann::json& level);
