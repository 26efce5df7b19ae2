// The water island's machines as the data files build them: with every part open and the game
// at full speed, the bursts keep flowing through every tank to the last box; nothing falls out
// of the machine, the crowd in the tanks does not keep growing and no tank holds a standing queue
// (a pile of balls pressing on each other is what a step of the physics pays most for).
#include "engine/time/Time.h"
#include "game/balls/BallsPoolSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/levels/BoxPulsator.h"
#include "game/machine/LevelController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A burst of ten passing through a tank with the stragglers of the ones before reaches ~15 at
// full speed; a queue that feeds slower than the bursts come held 30 and more.
constexpr int kMostInOneTank = 20;

class WaterFlowTest : public testing_support::LevelSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  void OpenEveryPart(int level) {
    const std::string key = "level_button_" + std::to_string(level) + "_2";
    store_->SetInt(key + "level1parts", 8);
    for (int n = 1; n <= 8; ++n) store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
  }
  std::vector<BallW3*> InPlay() {
    std::vector<BallW3*> balls;
    BallsPoolSpawner::instance->gameObject().GetComponentsInChildren(balls);
    return balls;
  }
  std::map<int, int> BallsPerPart() {
    std::map<int, int> perPart;
    for (BallW3* b : InPlay()) ++perPart[1 + static_cast<int>(-b->transform().position().y / 3.2f)];
    return perPart;
  }
  int MostInOnePart() {
    int most = 0;
    for (auto [part, count] : BallsPerPart()) most = std::max(most, count);
    return most;
  }
  std::string WhereTheBallsAre() {
    const std::map<int, int> perPart = BallsPerPart();
    std::string out;
    for (auto [part, count] : perPart) out += " part " + std::to_string(part) + ": " + std::to_string(count);
    return out;
  }
};

TEST_P(WaterFlowTest, BurstsFlowThroughEveryTankAtFullSpeed) {
  const int level = GetParam();
  OpenEveryPart(level);
  store_->SetInt("firstGold", 1);
  store_->SetInt("goldAdTutor", 1);
  StartLevel(2, level);
  ASSERT_NE(BallsPoolSpawner::instance, nullptr);
  const int parts = LevelController::instance->currLevel->partsOpen;
  BallsSpeedSpawnController::instance->stoped = true;
  engine::Time::SetTimeScale(3);
  int mostInFirstMinute = 0;
  for (int second = 0; second < 60; ++second) {
    Seconds(1);
    mostInFirstMinute = std::max(mostInFirstMinute, static_cast<int>(InPlay().size()));
  }
  int mostInOnePart = 0;
  for (int second = 0; second < 60; ++second) {
    Seconds(1);
    mostInOnePart = std::max(mostInOnePart, MostInOnePart());
  }
  const int64_t shot = BallsPoolSpawner::instance->spawned;
  EXPECT_GT(shot, 500);
  EXPECT_EQ(BallsPoolSpawner::instance->fellOut, 0) << "level " << level << ";" << WhereTheBallsAre();
  EXPECT_LE(static_cast<int>(InPlay().size()), mostInFirstMinute + 10)
      << "level " << level << " of " << parts << " parts;" << WhereTheBallsAre();
  EXPECT_LE(mostInOnePart, kMostInOneTank) << "level " << level << ": a queue stands in a tank;" << WhereTheBallsAre();
  std::vector<BoxPulsator*> boxes;
  LevelController::instance->currLevel->gameObject().GetComponentsInChildren(boxes);
  for (BoxPulsator* box : boxes) EXPECT_GT(box->payouts, 0) << "level " << level << ": box " << box->id << " never paid";
}

INSTANTIATE_TEST_SUITE_P(Island2, WaterFlowTest, ::testing::Values(1, 2, 3));

}  // namespace
