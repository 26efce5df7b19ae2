/*
 * Turns argv into a filled CommandLine, or into an error text and no value. Parse starts from the
 * struct's defaults and walks the arguments once, left to right, so a repeated option overrides
 * the earlier one and the first bad argument ends the parse. Two local lambdas share the loop
 * index: reading an option's value also steps past it. Conflicts between options are tested after
 * the loop, which makes their order irrelevant. Help and version are only recorded here; main acts
 * on them after a successful parse, so a malformed line that also holds --help is still an error.
 */
#include "CommandLine.h"

#include "NumberArgument.h"

#include <string_view>

namespace {
constexpr double kMaxSeconds = 365.0 * 24 * 3600;  // a year: beyond it a run is a mistake
constexpr int kMaxFramesPerSecond = 1000;
constexpr int kMaxBalls = 1000;
// These two bound --island and --level and also appear in their errors: `--island 5` gives
// "--island needs a whole number from 1 to 4".
constexpr int kIslands = 4;
constexpr int kLevelsPerIsland = 3;
constexpr int kMaxWindowSide = 16384;
// Being above zero, this keeps 0.0 free to stand for `auto` in pixelScale. The usage and the
// --pixel-scale error spell out 0.25 themselves, so a change here must be made there too.
constexpr double kLeastPixelScale = 0.25;
}  // namespace

// One literal with static storage, so callers may keep the pointer. The defaults it quotes, such
// as 540x960 and 60 frames, are plain text and must follow the initializers in CommandLine.h.
const char* CommandLine::Usage() {
  return "usage: marbelon [options]\n"
         "       marbelon simulate --help   (the balance simulator)\n"
         "       marbelon report --help     (every level's pace and balance, as a page)\n"
         "       marbelon pace --help       (an island's levels played in order, minutes each)\n"
         "       marbelon export-save [--save FILE]          print the save as one line of text\n"
         "       marbelon import-save TEXT|- [--save FILE]   replace the save with such a text\n"
         "       marbelon --restore-backup [DATE|bak] [--save FILE]\n"
         "                      list the save's backups, or put one back in its place\n"
         "  --headless          run with no window and a virtual clock, as fast as possible\n"
         "                      (without it, a window that cannot open is an error)\n"
         "  --seconds N         play N seconds of real time, then quit (headless default: 60)\n"
         "  --screenshot FILE   in the window: write the last frame to FILE as PNG (default 3 s)\n"
         "  --window WxH        window size in points (default 540x960)\n"
         "  --script FILE       in the window: play the pointer events of FILE, lines of\n"
         "                      `seconds x y down|move|up` (seconds of play, as --seconds counts;\n"
         "                      window pixels from the top-left)\n"
         "  --save FILE         save file (default: $XDG_DATA_HOME/marbelon/save.db)\n"
         "  --content DIR       data folder (default: the installed one beside the binary,\n"
         "                      else the content/ folder of the build)\n"
         "  --island I --level L  start this level directly, past loading and the map\n"
         "                      (headless runs always do; default: 1 and 1)\n"
         "  --remote-values FILE  a JSON object of remote configuration values to use\n"
         "                      instead of asking the service\n"
         "  --fps N             frames per real second of the headless clock (default: 60)\n"
         "  --seed N            seed of the game's random source\n"
         "  --decimal-mark C    '.' or ',': the number culture (default: from the system locale)\n"
         "  --verbose           print informational log lines too\n"
         "  --version           print the version and quit\n"
         "  --developer         the level screen gets the developer menu (testing controls)\n"
         "  --balls N           a load test: the level keeps at least N balls in play\n"
         "  --pixel-scale S     in the browser: draw with S (0.25 to 1) of the device's pixels\n"
         "                      per side; `auto` (the default) lowers it while frames run long\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument whatever it looks like, even one that starts with "--". At the end
    // of argv it returns nothing and leaves the index alone.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    // Reads the option's value into `out`; false, with the error set, unless it is in range.
    auto number = [&](auto& out, auto min, auto max) {
      // A missing value and an unusable one end in the same range error, and `out` is written only
      // on success. RangeError deduces one type from both bounds, so a call must pass them alike:
      // 0.0 with a double, 0ull with ~0ull.
      const auto v = value();
      const auto read = v ? NumberInRange<std::decay_t<decltype(out)>>(*v, min, max) : std::nullopt;
      if (!read) error = RangeError(arg, min, max);
      if (read) out = *read;
      return read.has_value();
    };
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--version") {
      cl.version = true;
    } else if (arg == "--verbose") {
      cl.verbose = true;
    } else if (arg == "--developer") {
      cl.developer = true;
    } else if (arg == "--balls") {
      if (!number(cl.balls, 0, kMaxBalls)) return std::nullopt;
    } else if (arg == "--pixel-scale") {
      // Only peeks at the next argument, so that anything other than `auto` is still there for
      // number() to consume.
      if (i + 1 < argc && std::string_view(argv[i + 1]) == "auto") {
        cl.pixelScale = 0.0;
        // Steps past `auto`, which value() has not consumed; otherwise the next round would refuse
        // it as an unknown option.
        ++i;
      } else if (!number(cl.pixelScale.emplace(), kLeastPixelScale, 1.0)) {
        // Replaces the range error number() has just set, since that one does not mention `auto`.
        // The comma assigns the text first and then yields the empty result.
        return error = "--pixel-scale needs `auto` or a share from 0.25 to 1", std::nullopt;
      }
    } else if (arg == "--seconds") {
      if (!number(cl.seconds, 0.0, kMaxSeconds)) return std::nullopt;
    } else if (arg == "--fps") {
      if (!number(cl.framesPerSecond, 1, kMaxFramesPerSecond)) return std::nullopt;
    } else if (arg == "--seed") {
      if (!number(cl.seed, 0ull, ~0ull)) return std::nullopt;
    } else if (arg == "--island") {
      if (!number(cl.island, 1, kIslands)) return std::nullopt;
      // Either option alone is enough to skip the map, and the other keeps its default: `--level
      // 2` starts island 1, level 2.
      cl.levelChosen = true;
    } else if (arg == "--level") {
      if (!number(cl.level, 1, kLevelsPerIsland)) return std::nullopt;
      cl.levelChosen = true;
    } else if (arg == "--window") {
      const auto v = value();
      // A missing value and a text without an 'x' both become npos, so one test covers them. For
      // "540x960" the 'x' is at index 3, giving "540" as width and "960" as height.
      const auto x = v ? v->find('x') : std::string_view::npos;
      const auto width = x == std::string_view::npos ? std::nullopt : NumberInRange(v->substr(0, x), 1, kMaxWindowSide);
      const auto height = x == std::string_view::npos ? std::nullopt : NumberInRange(v->substr(x + 1), 1, kMaxWindowSide);
      if (width) cl.windowWidth = *width;
      if (height) cl.windowHeight = *height;
      if (!width || !height) {
        return error = "--window needs a size like 540x960", std::nullopt;
      }
    } else if (arg == "--save" || arg == "--content" || arg == "--screenshot" || arg == "--script" ||
               arg == "--remote-values") {
      const auto v = value();
      // An empty path is refused because main tests only whether the option was given and would
      // use it as it is. In the chain below, screenshot is the fallback, so a new path option
      // needs its own arm there as well as a place in the condition above.
      if (!v || v->empty()) return error = std::string(arg) + " needs a path", std::nullopt;
      (arg == "--save"            ? cl.saveFile
       : arg == "--content"       ? cl.contentDir
       : arg == "--script"        ? cl.script
       : arg == "--remote-values" ? cl.remoteValues
                                  : cl.screenshot) = std::filesystem::path(*v);
    } else if (arg == "--decimal-mark") {
      const auto v = value();
      // Exactly one character gets through, so taking the first one below loses nothing.
      if (!v || (*v != "." && *v != ",")) return error = "--decimal-mark needs '.' or ','", std::nullopt;
      cl.decimalSeparator = (*v)[0];
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  // RunHeadless looks at neither the script nor the screenshot, so either would be silently
  // ignored without these two errors.
  if (cl.script && cl.headless) return error = "--script needs the window; leave out --headless", std::nullopt;
  if (cl.screenshot && cl.headless) return error = "--screenshot needs the window; leave out --headless", std::nullopt;
  return cl;
}
