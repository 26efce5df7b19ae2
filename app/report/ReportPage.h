#pragma once
// ReportPage: the balance report's pictures and its one self-contained page: per island and for
// the whole game, how fast each player style finishes each level, where its money comes from,
// the stars it earns and spends, and per level money and income over time with the part
// openings marked; the flagged findings on top.
#include "PlayerProfile.h"
#include "ReportChecks.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

struct ReportPictures {
  std::vector<std::pair<std::string, std::string>> files;  // file name, SVG text, in page order
  std::string html;
};

ReportPictures DrawReport(const nlohmann::json& runs, const ReportSettings& settings, const std::vector<int>& islands,
                          const std::vector<ReportFlag>& flags);
