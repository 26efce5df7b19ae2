#include "game/balls/BallsInPlayKeeper.h"

#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class BallsInPlayKeeperTest : public testing_support::LevelSceneFixture {};

// The load test's promise: the machine holds the asked number for the whole run, balls that
// fall out being replaced, and a normal game has no keeper at all.
TEST_F(BallsInPlayKeeperTest, TheLevelHoldsTheAskedNumberOfBallsForTheWholeRun) {
  keepBalls = 60;
  // No gold-ball tutorial freezing the machine for a tap halfway through the run.
  store_->SetInt("firstGold", 1);
  store_->SetInt("goldAdTutor", 1);
  StartLevel(1, 1);
  ASSERT_NE(world->Find("BallsInPlayKeeper"), nullptr);
  Seconds(10);
  std::size_t fewest = SIZE_MAX;
  for (int second = 0; second < 20; ++second) {
    Seconds(1);
    fewest = std::min(fewest, BallsSpawner::instance->activeBalls.size());
  }
  EXPECT_GE(fewest, 55u) << "one ball is let go per tenth of a second, so a gap closes at once";
  // Balls leave through the collectors or over an edge; either way more were let go than are held.
  EXPECT_GT(BallsSpawner::instance->released, keepBalls) << "the run was long enough for balls to leave and be replaced";
}

TEST_F(BallsInPlayKeeperTest, ANormalGameHasNoKeeper) {
  StartLevel(1, 1);
  EXPECT_EQ(world->Find("BallsInPlayKeeper"), nullptr);
}

}  // namespace
