/*
 * Plays an island's levels in order through one save and prints a row for each, as a table or as
 * JSON. RunPaceCommand answers --help, lets Parse fill the PaceOptions, supplies a temporary save
 * when none was named, and leaves the playing to PlayPace. The exit status is 2 for bad arguments,
 * 1 when the temporary folder cannot be made, and 0 otherwise.
 */
#include "PaceCommand.h"

#include "PaceRun.h"
#include "ReportRun.h"
#include "engine/core/ParseNumber.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

namespace {
// The defaults quoted here are plain text; Parse sets none itself, so they must follow those of
// PaceOptions.
const char* kPaceUsage =
    "usage: marbelon pace [--island I] [--seed N] [--taps-per-second T] [--cap-minutes M] [--save FILE] [--json]\n"
    "Plays every level of island I (default 1) in order through one new save with the greedy player\n"
    "(T taps a second, default 2; seed N, default 1). Each level is played without a break until it is\n"
    "complete, then the next starts from that save. Prints one row per level: minutes to complete (a \"+\"\n"
    "when it was not complete after M minutes, default 180), taps, parts opened, part levels and forge\n"
    "levels bought, the island's stars carried in and out, its prestige level, and the game seconds played\n"
    "per wall second (\"x real\", the simulator's speed). --save keeps the save\n"
    "in FILE, which must not exist yet. --json prints the rows as one JSON array instead, each with its\n"
    "earnings every 30 s of play.\n";

// Writes straight into `options`, so after a false return they may be half changed and must not be
// used.
bool Parse(int argc, char** argv, PaceOptions& options, bool& json, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Handled before the check for a following value, since this option takes none.
    if (arg == "--json") {
      json = true;
      continue;
    }
    if (i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return false;
    }
    const std::string_view value = argv[++i];
    // Each branch parses first and tests the range after, on the field just written. Zero taps are
    // allowed but a zero cap is not; the cap may reach 7 * 24 * 60 = 10080 minutes.
    bool ok = false;
    if (arg == "--island") ok = engine::ParseNumber(value, options.island) && LevelsOfIsland(options.island) > 0;
    else if (arg == "--seed") ok = engine::ParseNumber(value, options.seed);
    else if (arg == "--taps-per-second")
      ok = engine::ParseNumber(value, options.tapsPerSecond) && std::isfinite(options.tapsPerSecond) &&
           options.tapsPerSecond >= 0 && options.tapsPerSecond <= 60;
    else if (arg == "--cap-minutes")
      ok = engine::ParseNumber(value, options.capMinutes) && std::isfinite(options.capMinutes) &&
           options.capMinutes > 0 && options.capMinutes <= 7 * 24 * 60;
    else if (arg == "--save") {
      options.saveFile = value;
      ok = !value.empty() && !std::filesystem::exists(options.saveFile);
    }
    else {
      error = "unknown option " + std::string(arg);
      return false;
    }
    if (!ok) {
      error = "bad value for " + std::string(arg) + ": " + std::string(value) +
              (arg == "--save" ? " (an existing file is never played over)" : "");
      return false;
    }
  }
  return true;
}

// A folder of its own for the save, so the run starts from nothing and leaves nothing behind.
std::filesystem::path FreshFolder() {
  // mkdtemp replaces the XXXXXX in place, so it needs this writable string, which afterwards holds
  // the real name. On failure the result is an empty path.
  std::string pattern = (std::filesystem::temp_directory_path() / "marbelon-pace-XXXXXX").string();
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}
}  // namespace

int RunPaceCommand(int argc, char** argv) {
  // Searched for before Parse, which would treat --help as an option that needs a value.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::fputs(kPaceUsage, stdout);
      return 0;
    }
  }
  PaceOptions options;
  std::string error;
  bool json = false;
  if (!Parse(argc, argv, options, json, error)) {
    std::fprintf(stderr, "marbelon pace: %s\n%s", error.c_str(), kPaceUsage);
    return 2;
  }
  // Stays empty when --save was given; the cleanup below relies on this to leave the player's own
  // file alone.
  std::filesystem::path folder;
  if (options.saveFile.empty()) {
    folder = FreshFolder();
    if (folder.empty()) {
      std::fprintf(stderr, "marbelon pace: cannot make a folder for the save\n");
      return 1;
    }
    options.saveFile = folder / "pace.db";
  }
  const std::vector<PaceLevel> levels = PlayPace(options);
  std::fputs((json ? PaceJson(levels) : FormatPaceTable(options, levels)).c_str(), stdout);
  std::error_code ignored;
  // With an error code, a folder that cannot be removed neither throws nor changes the exit
  // status; the rows are already printed.
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  return 0;
}
