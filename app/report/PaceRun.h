#pragma once
// PaceRun: how long each level of an island takes a present player who plays its levels in order
// through one new save: a level is played without a break until it is complete (its earnings
// reach the money it requires), then the next level starts from the save the one before left,
// with the stars, forge, other levels' online income and prestige it carried. One number per
// level, so islands compare.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct PaceOptions {
  int island = 1;
  unsigned long long seed = 1;
  double tapsPerSecond = 2;
  double capMinutes = 180;  // a level still open after this much play is reported as not complete
  double curveSeconds = 30;  // how often a level's earnings are noted
  std::filesystem::path saveFile;  // where no save is yet: the run starts a new game
};

struct PaceLevel {
  int island = 0;
  int level = 0;
  bool completed = false;
  double seconds = 0;         // play until complete, or the whole cap when it never was
  int levelsDoneBefore = 0;   // the island's levels the save marked finished when this one began
  std::string starsAtStart;   // the island's currency, carried in from the save
  std::string starsAtEnd;
  long long taps = 0;
  int partsOpened = 0;
  long long partLevelsBought = 0;
  int forgeLevelsBought = 0;
  int prestige = 0;           // the island's prestige level when the level ended
  double wallSeconds = 0;     // how long the simulator took to play it: its speed is seconds / wallSeconds
  // (seconds played, money earned so far as decimal text), for reading off the money a wanted
  // time asks for.
  std::vector<std::pair<double, std::string>> earned;
};

std::vector<PaceLevel> PlayPace(const PaceOptions& options);

std::string FormatPaceTable(const PaceOptions& options, const std::vector<PaceLevel>& levels);
std::string PaceJson(const std::vector<PaceLevel>& levels);
