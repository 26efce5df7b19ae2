// The laser island's machines as the data files build them: with every part open and the game
// at full speed, lasers find their way down through every collector to the last one; none is
// caught where no exit reaches it, none leaves the machine, and the crowd does not keep growing.
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/levels/LaserBall.h"
#include "game/levels/LaserHall.h"
#include "game/levels/LasersPool.h"
#include "game/machine/LevelController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class LaserFlowTest : public testing_support::LevelSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  int InPlay() {
    std::vector<LaserBall*> lasers;
    LasersPool::instance->gameObject().GetComponentsInChildren(lasers);
    return static_cast<int>(lasers.size());
  }
};

TEST_P(LaserFlowTest, LasersFlowThroughEveryPartAtFullSpeed) {
  const int level = GetParam();
  const std::string key = "level_button_" + std::to_string(level) + "_3";
  store_->SetInt(key + "level1parts", 8);
  for (int n = 1; n <= 8; ++n) store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
  store_->SetInt("firstGold", 1);
  store_->SetInt("goldAdTutor", 1);
  StartLevel(3, level);
  ASSERT_NE(LasersPool::instance, nullptr);
  BallsSpeedSpawnController::instance->stoped = true;
  engine::Time::SetTimeScale(3);
  int mostInFirstMinute = 0;
  for (int second = 0; second < 60; ++second) {
    Seconds(1);
    mostInFirstMinute = std::max(mostInFirstMinute, InPlay());
  }
  Seconds(60);
  EXPECT_GT(LasersPool::instance->spawned, 300);
  EXPECT_LE(LasersPool::instance->expired, LasersPool::instance->spawned * 3 / 100) << "level " << level;
  EXPECT_LE(InPlay(), mostInFirstMinute + 10) << "level " << level;
  std::vector<LaserHall*> halls;
  LevelController::instance->currLevel->gameObject().GetComponentsInChildren(halls);
  for (LaserHall* hall : halls) EXPECT_GT(hall->payouts, 0) << "level " << level << ": collector " << hall->id << " never paid";
}

INSTANTIATE_TEST_SUITE_P(Island3, LaserFlowTest, ::testing::Values(1, 2, 3));

}  // namespace
