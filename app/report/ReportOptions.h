#pragma once
// ReportOptions: the report's command line, read strictly: a bad value is an error (exit 2),
// never a quiet default.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ReportOptions {
  std::vector<int> islands = {1, 2, 3, 4};
  std::vector<std::string> players;  // empty: every style in content/players.json
  int seeds = 3;
  int jobs = 0;  // 0: every core
  std::filesystem::path out;
};

// Fills `options` from argv (argv[0] is "report"); on failure `error` says which option and why.
bool ParseReportOptions(int argc, char** argv, ReportOptions& options, std::string& error);
