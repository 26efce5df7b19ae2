// The findings the balance report flags, from small run records that show each one.
#include "ReportChecks.h"
#include "SvgChart.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
nlohmann::json Row(double t, int visit, bool canBuy) {
  return {{"t", t}, {"visit", visit}, {"money", "100"}, {"earned", "100"}, {"income", "1"},
          {"parts", 1}, {"stars", "0"}, {"canBuy", canBuy}};
}

// `play` is the collectors' income and `away` the offline income, both as decimal text. `frozen`
// is the longest frozen stretch, and the total is set 30 s above it: a record with 0 still totals
// 30, over the limit of 20, so a check on the total would flag the healthy level.
nlohmann::json LevelRecord(bool finished, nlohmann::json rows, const char* play, const char* away, double frozen) {
  return {{"island", 1}, {"level", 1}, {"finished", finished}, {"finishSeconds", finished ? 100.0 : -1.0},
          {"calendarSeconds", 100.0}, {"playSeconds", 100.0}, {"visits", 1}, {"rows", std::move(rows)},
          {"openings", nlohmann::json::array()}, {"income", {{"collectors", play}, {"offline", away}}},
          {"starsEarned", "0"}, {"starsSpent", "0"}, {"frozenSeconds", frozen + 30}, {"longestFrozenSeconds", frozen},
          {"frozenBy", {{"tutorial auto speed", frozen}}}};
}

ReportSettings Settings() {
  ReportSettings settings;
  settings.players = {{"greedy", 2, 10, 0, false, 1}};
  settings.nothingToBuyMinutes = 1;
  settings.frozenSeconds = 20;
  settings.rowSeconds = 10;
  return settings;
}

// Wraps the level in a single run whose player is the one in Settings. Callers compare the whole
// list, so an extra finding fails the test just as a missing one does.
std::vector<std::string> Kinds(const nlohmann::json& level) {
  const nlohmann::json runs = {{{"player", "greedy"}, {"seed", 1}, {"levels", {level}}}};
  std::vector<std::string> kinds;
  for (const ReportFlag& flag : CheckRuns(runs, Settings())) kinds.push_back(flag.kind);
  return kinds;
}
}  // namespace

TEST(ReportChecksTest, EachFindingIsFlaggedAndAHealthyLevelIsNot) {
  nlohmann::json buying = nlohmann::json::array(), stuck = nlohmann::json::array(), split = nlohmann::json::array();
  for (int i = 1; i <= 9; ++i) {
    buying.push_back(Row(i * 10, 0, true));
    stuck.push_back(Row(i * 10, 0, i < 3));   // 70 s with nothing to buy
    // Integer division puts rows 1 to 4 in visit 0 and rows 5 to 9 in visit 1. Counted as one
    // stretch they would make 90 s, over the 60 s limit.
    split.push_back(Row(i * 10, i / 5, false));  // a new visit breaks the stretch: 40 s and 50 s
  }
  using Kindset = std::vector<std::string>;
  EXPECT_EQ(Kinds(LevelRecord(true, buying, "500", "0", 0)), Kindset{});
  EXPECT_EQ(Kinds(LevelRecord(false, buying, "500", "0", 0)), Kindset{"unfinished"});
  EXPECT_EQ(Kinds(LevelRecord(true, stuck, "500", "0", 0)), Kindset{"nothing to buy"});
  EXPECT_EQ(Kinds(LevelRecord(true, split, "500", "0", 0)), Kindset{});
  EXPECT_EQ(Kinds(LevelRecord(true, buying, "500", "501", 0)), Kindset{"away pays more"});
  EXPECT_EQ(Kinds(LevelRecord(true, buying, "500", "0", 21)), Kindset{"frozen"});
}

// Leading zeros add no length. Zero, empty, signed or non-digit text gives -1, which cannot be
// mistaken for an amount because the smallest, 1, gives 0.
TEST(ReportChecksTest, AmountsArePlacedByTheirExactDecimalLength) {
  struct Case {
    const char* text;
    double log10;
  } cases[] = {{"1", 0}, {"1000", 3}, {"0001000", 3}, {"0", -1}, {"", -1}, {"12a", -1}, {"-5", -1}};
  for (const Case& c : cases) EXPECT_NEAR(svg::Log10OfDecimal(c.text), c.log10, 1e-9) << c.text;
  const std::string huge = "3" + std::string(400, '0');  // far past a double's range
  // A 3 with 400 zeros is 3 x 10^400, so about 400.477 is expected; going through a double would
  // overflow.
  EXPECT_NEAR(svg::Log10OfDecimal(huge), 400 + std::log10(3.0), 1e-9);
}
