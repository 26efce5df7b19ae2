#include "SimulateCommand.h"

#include "BalanceSimulator.h"
#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <string_view>

namespace {
const char* kUsage =
    "usage: marbelon simulate [--island I] [--level L] [--minutes M] [--player greedy]\n"
    "                         [--taps-per-second T] [--stars-per-minute S] [--row-seconds R]\n"
    "                         [--seed N] [--save FILE] [--json]\n"
    "Plays a level headless for M minutes of play (default 30) from a fresh save, or from FILE,\n"
    "and prints a progress table (or one JSON object with --json). Stars normally come from gold\n"
    "balls; --stars-per-minute hands the player that many (default 0).\n";

template <class T>
bool Number(std::string_view text, T& out) {
  return engine::ParseNumber(text, out);
}

bool Parse(int argc, char** argv, SimulationOptions& options, bool& json) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const std::string_view value = hasValue ? std::string_view(argv[i + 1]) : std::string_view();
    bool ok = hasValue;
    if (arg == "--json") {
      json = true;
      continue;
    } else if (arg == "--island") {
      ok = ok && Number(value, options.island);
    } else if (arg == "--level") {
      ok = ok && Number(value, options.level);
    } else if (arg == "--minutes") {
      ok = ok && Number(value, options.minutes) && options.minutes > 0;
    } else if (arg == "--player") {
      ok = ok && value == "greedy";
      options.player.greedy = ok;
    } else if (arg == "--taps-per-second") {
      ok = ok && Number(value, options.player.tapsPerSecond) && options.player.tapsPerSecond >= 0;
    } else if (arg == "--stars-per-minute") {
      ok = ok && Number(value, options.player.starsPerMinute) && options.player.starsPerMinute >= 0;
    } else if (arg == "--row-seconds") {
      ok = ok && Number(value, options.rowEverySeconds) && options.rowEverySeconds > 0;
    } else if (arg == "--seed") {
      ok = ok && Number(value, options.seed);
    } else if (arg == "--save") {
      ok = ok && !value.empty();
      if (ok) options.saveFile = std::filesystem::path(value);
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "marbelon simulate: bad option %s\n%s", argv[i], kUsage);
      return false;
    }
    ++i;
  }
  return true;
}
}  // namespace

int RunSimulateCommand(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  SimulationOptions options;
  bool json = false;
  if (!Parse(argc, argv, options, json)) return 2;
  const SimulationResult result = RunSimulation(options);
  if (json) {
    std::puts(ToJson(result).dump().c_str());
  } else {
    std::fputs(FormatTable(result).c_str(), stdout);
  }
  return 0;
}
