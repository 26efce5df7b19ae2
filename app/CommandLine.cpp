#include "CommandLine.h"

#include "engine/core/ParseNumber.h"

#include <string_view>

namespace {
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  return engine::ParseNumber(text, out);
}
}  // namespace

const char* CommandLine::Usage() {
  return "usage: marbelon [options]\n"
         "       marbelon simulate --help   (the balance simulator)\n"
         "  --headless          run with no window and a virtual clock, as fast as possible\n"
         "  --seconds N         play N seconds of real time, then quit (headless default: 60)\n"
         "  --screenshot FILE   in the window: write the last frame to FILE as PNG (default 3 s)\n"
         "  --window WxH        window size in points (default 540x960)\n"
         "  --script FILE       in the window: play the pointer events of FILE, lines of\n"
         "                      `seconds x y down|move|up` (window pixels from the top-left)\n"
         "  --save FILE         save file (default: $XDG_DATA_HOME/marbelon/save.db)\n"
         "  --content DIR       data folder (default: the content/ folder of the build)\n"
         "  --island I --level L  start this level directly, past loading and the map\n"
         "                      (headless runs always do; default: 1 and 1)\n"
         "  --remote-values FILE  a JSON object of remote configuration values to use\n"
         "                      instead of asking the service\n"
         "  --fps N             frames per real second of the headless clock (default: 60)\n"
         "  --seed N            seed of the game's random source\n"
         "  --decimal-mark C    '.' or ',': the number culture (default: from the system locale)\n"
         "  --verbose           print informational log lines too\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    auto number = [&](auto& out) {
      const auto v = value();
      if (!v || !ParseNumber(*v, out)) {
        error = std::string(arg) + " needs a number";
        return false;
      }
      return true;
    };
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--verbose") {
      cl.verbose = true;
    } else if (arg == "--seconds") {
      if (!number(cl.seconds) || cl.seconds < 0) return error = "--seconds needs a number >= 0", std::nullopt;
    } else if (arg == "--fps") {
      if (!number(cl.framesPerSecond) || cl.framesPerSecond < 1) return error = "--fps needs a number >= 1", std::nullopt;
    } else if (arg == "--seed") {
      if (!number(cl.seed)) return std::nullopt;
    } else if (arg == "--island") {
      if (!number(cl.island)) return std::nullopt;
      cl.levelChosen = true;
    } else if (arg == "--level") {
      if (!number(cl.level)) return std::nullopt;
      cl.levelChosen = true;
    } else if (arg == "--window") {
      const auto v = value();
      const auto x = v ? v->find('x') : std::string_view::npos;
      if (x == std::string_view::npos || !ParseNumber(v->substr(0, x), cl.windowWidth) ||
          !ParseNumber(v->substr(x + 1), cl.windowHeight) || cl.windowWidth < 1 || cl.windowHeight < 1) {
        return error = "--window needs a size like 540x960", std::nullopt;
      }
    } else if (arg == "--save" || arg == "--content" || arg == "--screenshot" || arg == "--script" ||
               arg == "--remote-values") {
      const auto v = value();
      if (!v || v->empty()) return error = std::string(arg) + " needs a path", std::nullopt;
      (arg == "--save"            ? cl.saveFile
       : arg == "--content"       ? cl.contentDir
       : arg == "--script"        ? cl.script
       : arg == "--remote-values" ? cl.remoteValues
                                  : cl.screenshot) = std::filesystem::path(*v);
    } else if (arg == "--decimal-mark") {
      const auto v = value();
      if (!v || v->size() != 1) return error = "--decimal-mark needs one character", std::nullopt;
      cl.decimalSeparator = (*v)[0];
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  if (cl.script && cl.headless) return error = "--script needs the window; leave out --headless", std::nullopt;
  if (cl.screenshot && cl.headless) return error = "--screenshot needs the window; leave out --headless", std::nullopt;
  return cl;
}
