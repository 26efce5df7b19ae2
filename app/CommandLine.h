#pragma once
// The game's command line: `marbelon [--headless] [--seconds N] [--save FILE] [--screenshot FILE] [--script FILE] ...`.
#include <filesystem>
#include <optional>
#include <string>

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  double seconds = 0;  // 0: until quit (windowed) / 60 (headless)
  std::optional<std::filesystem::path> screenshot;  // windowed: the last frame, as PNG
  int windowWidth = 540;   // window points; portrait 9:16
  int windowHeight = 960;
  std::optional<std::filesystem::path> saveFile;
  std::optional<std::filesystem::path> contentDir;
  std::optional<std::filesystem::path> script;  // windowed: pointer events to play back
  std::optional<char> decimalSeparator;
  int framesPerSecond = 60;
  unsigned long long seed = 20261223;
  int island = 1;
  int level = 1;
  bool levelChosen = false;  // --island or --level: straight into that level, past the map
  std::optional<std::filesystem::path> remoteValues;  // stands in for the remote configuration
  bool verbose = false;
  bool developer = false;  // the level screen's developer menu
  int balls = 0;           // a load test: at least this many balls kept in play
  // In the browser: the share of the device's pixels per side the canvas is drawn with; 0
  // follows the frame times (the default there).
  std::optional<double> pixelScale;

  // Parses argv; on a malformed command line returns nothing and fills `error`.
  static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
};
