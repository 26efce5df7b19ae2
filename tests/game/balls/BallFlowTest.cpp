#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/FlyCoinController.h"
#include "game/balls/HallDropParticlesSpawner.h"
#include "game/bonuses/BallBonus.h"
#include "game/bonuses/BoostsController.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/MoneyController.h"
#include "game/levels/FireMecItem.h"
#include "game/machine/LevelController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BallFlowTest : public testing_support::LevelSceneFixture {
 protected:
  // Parts 1 to `open` of level 1 open, and no coin gold balls, so every ball stays plain.
  void OpenParts(int open) {
    store_->SetInt("level_button_1_1level1parts", open);
    for (int n = 2; n <= open; ++n) store_->SetInt("level_button_1_1upgradeBut" + std::to_string(n) + "open", 1);
  }
  const BigInteger& Revenue(int part) {
    return UphgradeButtonsController::instance->upgradeButtons[static_cast<std::size_t>(part - 1)]->GetRevenue();
  }
};

struct PathCase {
  int partsOpen;
  bool doubleMoney;
  std::vector<int> paidParts;
};

class BallPathTest : public BallFlowTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(BallPathTest, ABallPaysEveryOpenCollectorItReachesTimesTheMultiplier) {
  OpenParts(GetParam().partsOpen);
  StartLevel();
  ASSERT_NE(BallsSpawner::instance, nullptr);
  if (GetParam().doubleMoney) {
    BoostsController::instance->IncreaseTimer();  // the double-money bank fills
    BoostsController::instance->x2Active = true;
  }
  // Coin gold balls would leave the flow; a fixed seed keeps this ball plain all the way, with
  // nothing else drawing from the random source meanwhile (the wandering reward offers, the
  // fire items' chance to catch fire).
  ThreeGoldBallsController::instance->SetEnabled(false);
  FlyCoinController::instance->SetEnabled(false);
  std::vector<FireMecItem*> fires;
  LevelController::instance->levelsTransform->gameObject().GetComponentsInChildren(fires, true);
  for (FireMecItem* fire : fires) fire->SetEnabled(false);
  engine::Random::Seed(7);
  const BigInteger before = MoneyController::instance->money;
  ReleaseOneBall();
  Seconds(25);
  BigInteger expected;
  for (int part : GetParam().paidParts) expected += Revenue(part);
  expected *= GetParam().doubleMoney ? 6 : 3;
  EXPECT_EQ(MoneyController::instance->money - before, expected);
  EXPECT_EQ(HallDropParticlesSpawner::instance->spawned(), static_cast<int>(GetParam().paidParts.size()));
  EXPECT_TRUE(BallsSpawner::instance->activeBalls.empty());  // ended in the last open collector
}

INSTANTIATE_TEST_SUITE_P(Paths, BallPathTest,
                         ::testing::Values(PathCase{1, false, {1}}, PathCase{2, false, {1, 2}},
                                           PathCase{3, false, {1, 2, 3}}, PathCase{3, true, {1, 2, 3}}));

// A ball that turns gold in a collector it rolls on from: the gold ball is born inside the same
// collector, and that entry was paid already. Seeds are tried until one does that.
TEST_F(BallFlowTest, ABallTurningGoldInACollectorIsPaidThereOnce) {
  OpenParts(2);
  store_->SetInt("firstGold", 1);  // no star ball tutorial
  store_->SetInt("goldAdTutor", 1);
  bool turnedGold = false;
  for (uint64_t seed = 1; seed <= 60 && !turnedGold; ++seed) {
    world.reset();
    world = std::make_unique<engine::World>();
    StartLevel();
    ThreeGoldBallsController::instance->SetEnabled(false);
    FlyCoinController::instance->SetEnabled(false);
    for (auto& island : GoldBallsController::instance->CDTimers) island.currCD = 1e9f;  // no star balls
    engine::Random::Seed(seed);
    const BigInteger before = MoneyController::instance->money;
    ReleaseOneBall();
    bool goldBeforeAnyPayment = false;
    for (int frame = 0; frame < 25 * 60; ++frame) {
      Frames(1);
      const bool gold = scene().FindObjectOfType<BallBonus>() != nullptr;
      const bool paid = MoneyController::instance->money != before;
      goldBeforeAnyPayment = goldBeforeAnyPayment || (gold && !paid);
      turnedGold = turnedGold || (gold && !goldBeforeAnyPayment);
    }
    if (!turnedGold) continue;
    EXPECT_EQ(MoneyController::instance->money - before, (Revenue(1) + Revenue(2)) * 3) << "seed " << seed;
    EXPECT_EQ(HallDropParticlesSpawner::instance->spawned(), 2) << "seed " << seed;
  }
  EXPECT_TRUE(turnedGold) << "no seed turned the ball gold";
}

TEST_F(BallFlowTest, ReleasesFollowTheGameSpeed) {
  StartLevel();
  BallsSpawner& spawner = *BallsSpawner::instance;
  spawner.respawnDelay = 1.0f;
  struct Case {
    float scale;
    int releasesInFiveSeconds;
  };
  for (const Case c : {Case{1, 5}, Case{2, 10}, Case{0, 0}}) {
    spawner.timer = 0;
    const int64_t before = spawner.released;
    // The speed controller would pull the scale back towards 1; freeze it where the case says.
    BallsSpeedSpawnController::instance->stoped = true;
    engine::Time::SetTimeScale(c.scale);
    Seconds(5);
    EXPECT_NEAR(spawner.released - before, c.releasesInFiveSeconds, 1) << "time scale " << c.scale;
  }
}

TEST_F(BallFlowTest, ABallBelowTheMachineReturnsToItsPoolWithinTwoSeconds) {
  StartLevel();
  ReleaseOneBall();
  Frames(2);
  ASSERT_EQ(BallsSpawner::instance->activeBalls.size(), 1u);
  Ball* ball = BallsSpawner::instance->activeBalls.front();
  ball->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  ball->transform().SetPosition({0, -30.5f, 0});
  ball->GetComponent<engine::Rigidbody>()->SetVelocity({});
  Seconds(2.1);
  EXPECT_FALSE(ball->gameObject().activeSelf());
  EXPECT_TRUE(BallsSpawner::instance->activeBalls.empty());
}

}  // namespace
