// A headless run is a function of its seed: the same level, player and seed give the same
// money, part levels and stars to the last digit, so balance runs and bug reports replay.
#include "BalanceSimulator.h"

#include <gtest/gtest.h>

namespace {

SimulationResult Play(unsigned long long seed, int island = 1, double minutes = 4) {
  SimulationOptions options;
  options.island = island;
  options.minutes = minutes;
  options.player = {.tapsPerSecond = 2, .greedy = true, .starsPerMinute = 3};
  options.seed = seed;
  return RunSimulation(options);
}

TEST(DeterminismTest, SameSeedSameGame) {
  const SimulationResult first = Play(42);
  const SimulationResult second = Play(42);
  ASSERT_EQ(first.rows.size(), second.rows.size());
  for (std::size_t i = 0; i < first.rows.size(); ++i) {
    EXPECT_EQ(first.rows[i].totalMoney, second.rows[i].totalMoney) << "row " << i;
    EXPECT_EQ(first.rows[i].partLevels, second.rows[i].partLevels) << "row " << i;
  }
  EXPECT_EQ(first.summary.money, second.summary.money);
  EXPECT_EQ(first.summary.stars, second.summary.stars);
  EXPECT_GT(first.summary.partsOpen, 1);  // the run did play: parts were opened
}

// The special level kinds draw sizes, colours, gold and launch speeds from the same source.
TEST(DeterminismTest, SameSeedSameGameOnEveryLevelKind) {
  for (int island : {2, 3}) {
    const SimulationResult first = Play(7, island, 2);
    const SimulationResult second = Play(7, island, 2);
    EXPECT_EQ(first.summary.totalMoney, second.summary.totalMoney) << "island " << island;
    EXPECT_EQ(first.summary.partLevels, second.summary.partLevels) << "island " << island;
    EXPECT_EQ(first.summary.ballsInPlay, second.summary.ballsInPlay) << "island " << island;
    EXPECT_GT(first.summary.partsOpen, 1) << "island " << island;
  }
}

// A greedy player on level 1 meets the first tutorials, star balls, the gold event, the rate-us
// prompt and the flying coin in its first minutes; none of them may leave the machine stopped.
TEST(DeterminismTest, APlayedLevelKeepsEarningThroughItsFirstPopups) {
  SimulationOptions options;
  options.minutes = 6;
  options.rowEverySeconds = 60;
  options.player = {.tapsPerSecond = 2, .greedy = true};
  const SimulationResult run = RunSimulation(options);
  ASSERT_GE(run.rows.size(), 6u);
  for (std::size_t i = 1; i < run.rows.size(); ++i) {
    EXPECT_NE(run.rows[i].incomePerSecond, "0") << "minute " << i + 1;
  }
}

}  // namespace
