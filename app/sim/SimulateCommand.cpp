#include "SimulateCommand.h"

#include "BalanceSimulator.h"
#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {
std::string Plain(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

const char* kUsage =
    "usage: marbelon simulate [--island I] [--level L] [--minutes M] [--player greedy]\n"
    "                         [--taps-per-second T] [--stars-per-minute S] [--row-seconds R]\n"
    "                         [--away] [--seed N] [--save FILE] [--json]\n"
    "Plays a level headless for M minutes of play (default 30) from a fresh save, or from FILE,\n"
    "and prints a progress table (or one JSON object with --json). Stars normally come from gold\n"
    "balls; --stars-per-minute hands the player that many (default 0). The player is present\n"
    "(a touch at least once a minute); --away plays one who leaves and touches nothing. The\n"
    "summary says how long the game stood still, and why.\n";

// What can be simulated: a run of at most a week of play, at most one tap a frame, star gifts a
// star count holds, and rows at least a second apart (income is shown per whole second).
constexpr double kMaxMinutes = 7 * 24 * 60;
constexpr double kMaxTapsPerSecond = 60;
constexpr double kMaxStarsPerMinute = 1e9;
constexpr double kMinRowSeconds = 1;

// The progress line is for a person watching, never for a file or a pipe. Under node every
// standard stream looks like a terminal from inside, so node itself is asked.
bool ErrorsGoToATerminal() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT({ return typeof process !== 'undefined' && process.stderr && process.stderr.isTTY ? 1 : 0; }) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

bool progressShown = false;

// One line on the terminal, rewritten in place.
void ShowProgress(double played, double total) {
  const int percent = total > 0 ? static_cast<int>(100 * played / total) : 100;
  std::fprintf(stderr, "\rsimulating: %.0f of %.0f s of play (%d %%)\x1b[K", played, total, percent);
  std::fflush(stderr);
  progressShown = true;
}

void ClearProgress() {
  if (!progressShown) return;
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
  progressShown = false;
}

template <class T>
bool Number(std::string_view text, T& out) {
  return engine::ParseNumber(text, out);
}

// A finite number in [low, high]; a reason for the error line otherwise.
bool InRange(std::string_view text, double& out, double low, double high, bool lowIncluded, std::string& why) {
  if (!Number(text, out) || !std::isfinite(out)) {
    why = "is not a finite number";
    return false;
  }
  if (out < low || (!lowIncluded && out == low) || out > high) {
    why = "must be " + std::string(lowIncluded ? "at least " : "above ") + Plain(low) + " and at most " + Plain(high);
    return false;
  }
  return true;
}

std::atomic<int> stopSignal{0};
void OnSignal(int signal) {
  if (stopSignal.exchange(signal) != 0) _exit(128 + signal);
}

bool Parse(int argc, char** argv, SimulationOptions& options, bool& json) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const std::string_view value = hasValue ? std::string_view(argv[i + 1]) : std::string_view();
    bool ok = hasValue;
    std::string why;
    if (arg == "--json") {
      json = true;
      continue;
    } else if (arg == "--away") {
      options.player.away = true;
      continue;
    } else if (arg == "--island") {
      ok = ok && Number(value, options.island);
    } else if (arg == "--level") {
      ok = ok && Number(value, options.level);
    } else if (arg == "--minutes") {
      ok = ok && InRange(value, options.minutes, 0, kMaxMinutes, false, why);
    } else if (arg == "--player") {
      ok = ok && value == "greedy";
      options.player.greedy = ok;
    } else if (arg == "--taps-per-second") {
      ok = ok && InRange(value, options.player.tapsPerSecond, 0, kMaxTapsPerSecond, true, why);
    } else if (arg == "--stars-per-minute") {
      ok = ok && InRange(value, options.player.starsPerMinute, 0, kMaxStarsPerMinute, true, why);
    } else if (arg == "--row-seconds") {
      ok = ok && InRange(value, options.rowEverySeconds, kMinRowSeconds, kMaxMinutes * 60, true, why);
    } else if (arg == "--seed") {
      ok = ok && Number(value, options.seed);
    } else if (arg == "--save") {
      ok = ok && !value.empty();
      if (ok) options.saveFile = std::filesystem::path(value);
    } else {
      ok = false;
    }
    if (!ok) {
      if (!why.empty()) {
        std::fprintf(stderr, "marbelon simulate: %s %s\n", argv[i], why.c_str());
      } else {
        std::fprintf(stderr, "marbelon simulate: bad option %s\n%s", argv[i], kUsage);
      }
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
  // Like the game: the first signal ends the run at the next frame, after a last commit.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  options.stopRequested = [] { return stopSignal.load() != 0; };
  // Rows are printed as they are taken, so a long run can be followed (or cut short) through a
  // pipe; the JSON object is one value and comes whole at the end.
  SimulationWatch watch;
  if (!json) {
    std::fputs(FormatTableHeader().c_str(), stdout);
    std::fflush(stdout);
    watch.row = [](const SimulationRow& row) {
      ClearProgress();
      std::fputs(FormatTableRow(row).c_str(), stdout);
      std::fflush(stdout);
    };
  }
  const bool showProgress = ErrorsGoToATerminal();
  const double total = options.minutes * 60;
  if (showProgress) watch.progress = [total](double played) { ShowProgress(played, total); };
  const SimulationResult result = RunSimulation(options, watch);
  ClearProgress();
  if (json) {
    std::puts(ToJson(result).dump().c_str());
  } else {
    std::fputs(FormatTableSummary(result).c_str(), stdout);
  }
  if (!result.saveProblem.empty()) {
    std::fprintf(stderr, "marbelon simulate: the save is not written: %s\n", result.saveProblem.c_str());
    return 1;
  }
  return stopSignal != 0 ? 128 + stopSignal.load() : 0;
}
