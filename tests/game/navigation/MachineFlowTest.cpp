// The island's machines as the data files build them: with every part open and the game at
// full speed, balls keep flowing through to the last collector instead of jamming somewhere.
// A jam shows as balls piling up in play while the spawner keeps releasing.
#include "engine/time/Time.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/machine/LevelController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class MachineFlowTest : public testing_support::LevelSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  void OpenEveryPart(int level, int parts) {
    const std::string key = "level_button_" + std::to_string(level) + "_1";
    store_->SetInt(key + "level1parts", parts);
    for (int n = 1; n <= parts; ++n) store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
  }
  int BallsInPlay() {
    std::vector<Ball*> balls;
    BallsSpawner::instance->parent->gameObject().GetComponentsInChildren(balls);
    return static_cast<int>(balls.size());
  }
};

TEST_P(MachineFlowTest, BallsFlowThroughEveryPartAtFullSpeed) {
  const int level = GetParam();
  OpenEveryPart(level, 8);
  StartLevel(1, level);
  ASSERT_NE(BallsSpawner::instance, nullptr);
  const int parts = LevelController::instance->currLevel->partsOpen;
  BallsSpeedSpawnController::instance->stoped = true;  // hold the top speed without taps
  engine::Time::SetTimeScale(3);
  int most = 0;
  for (int second = 0; second < 120; ++second) {
    Seconds(1);
    most = std::max(most, BallsInPlay());
  }
  EXPECT_GT(BallsSpawner::instance->released, 300);
  // A free-flowing machine holds a few balls per part; a jam grows without bound.
  EXPECT_LE(most, 6 * parts) << "level " << level << " of " << parts << " parts";
}

INSTANTIATE_TEST_SUITE_P(Island1, MachineFlowTest, ::testing::Values(1, 2, 3));

}  // namespace
