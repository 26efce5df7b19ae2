// The island's machines as the data files build them: with every part open and the game at
// full speed, balls keep flowing through to the last collector instead of jamming somewhere.
// A jam shows as balls piling up in play while the spawner keeps releasing; a leak as balls
// falling out below the machine.
#include "engine/time/Time.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/machine/LevelController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class MachineFlowTest : public testing_support::LevelSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  void OpenEveryPart(int level, int parts) {
    const std::string key = "level_button_" + std::to_string(level) + "_1";
    store_->SetInt(key + "level1parts", parts);
    for (int n = 1; n <= parts; ++n) store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
  }
  // "part: balls" for every part that holds any, to say where a jam is.
  std::string WhereTheBallsAre() {
    std::vector<Ball*> balls;
    BallsSpawner::instance->parent->gameObject().GetComponentsInChildren(balls);
    std::map<int, int> perPart;
    for (Ball* b : balls) ++perPart[1 + static_cast<int>(-b->transform().position().y / 3.2f)];
    std::string out;
    for (auto [part, count] : perPart) out += " part " + std::to_string(part) + ": " + std::to_string(count);
    return out;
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
  // No gold-ball tutorials stopping the machine for a tap.
  store_->SetInt("firstGold", 1);
  store_->SetInt("goldAdTutor", 1);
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
  // A ball that leaves the machine pays nothing more: a gap in a part's walls.
  EXPECT_EQ(BallsSpawner::instance->fellOut, 0) << "level " << level << ";" << WhereTheBallsAre();
  // A free-flowing machine holds a few balls per part; a jam keeps them and grows, while a
  // passing crowd (a run of gold balls, a burst off a wheel) clears again.
  EXPECT_LE(BallsInPlay(), 4 * parts) << "level " << level << " of " << parts << " parts, at most " << most << ";" << WhereTheBallsAre();
}

INSTANTIATE_TEST_SUITE_P(Island1, MachineFlowTest, ::testing::Values(1, 2, 3));

}  // namespace
