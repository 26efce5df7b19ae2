// The dummy island's levels: dummies catch balls, hold them and throw them on; the balls pay at
// every collector as plain balls do, bricks drop where collectors pay and end at the building,
// and a seeded run replays exactly.
#include "BalanceSimulator.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/balls/FlyCoinController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/MoneyController.h"
#include "game/levels/Dummy.h"
#include "game/levels/DummyBall.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/levels/DummyBrick.h"
#include "game/levels/DummyBrickParticleSpawner.h"
#include "game/levels/DummyBricksSpawner.h"
#include "game/levels/FireMecItem.h"
#include "game/machine/LevelController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DummyLevelTest : public testing_support::LevelSceneFixture {
 protected:
  void OpenParts(int level, int parts) {
    const std::string key = "level_button_" + std::to_string(level) + "_4";
    store_->SetInt(key + "level1parts", parts);
    for (int n = 1; n <= parts; ++n) store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
    store_->SetInt("firstGold", 1);  // no gold-ball tutorial stopping the machine for a tap
    store_->SetInt("goldAdTutor", 1);
  }
  void Start(int level) {
    StartLevel(4, level);
    ASSERT_NE(DummyBallsSpawner::instance, nullptr);
    ASSERT_TRUE(DummyBallsSpawner::instance->started());
    ASSERT_EQ(BallsInPlay(), 0);  // ready before its first ball
    // Nothing else draws from the random source: a plain ball stays plain all the way.
    ThreeGoldBallsController::instance->SetEnabled(false);
    FlyCoinController::instance->SetEnabled(false);
    std::vector<FireMecItem*> fires;
    LevelController::instance->levelsTransform->gameObject().GetComponentsInChildren(fires, true);
    for (FireMecItem* fire : fires) fire->SetEnabled(false);
  }
  std::vector<Dummy*> Dummies() {
    std::vector<Dummy*> dummies;
    LevelController::instance->currLevel->gameObject().GetComponentsInChildren(dummies);
    return dummies;
  }
  int BallsInPlay() {
    std::vector<DummyBall*> balls;
    DummyBallsSpawner::instance->parent->gameObject().GetComponentsInChildren(balls);
    return static_cast<int>(balls.size());
  }
};

TEST_F(DummyLevelTest, ADummyCatchesHoldsAndThrowsABallThatThenPays) {
  OpenParts(1, 1);
  Start(1);
  engine::Random::Seed(11);
  auto& spawner = *DummyBallsSpawner::instance;
  spawner.respawnDelay = 1e9f;
  spawner.timer = 1e9f;  // exactly one ball, at the next frame
  const BigInteger before = MoneyController::instance->money;
  Dummy& dummy = *Dummies().front();
  int caught = 0;
  dummy.onCatch.Subscribe([&caught] { ++caught; });
  DummyBall* held = nullptr;
  bool heldInHand = false;
  for (int frame = 0; frame < 600 && !held; ++frame) {
    Frames(1);
    if (dummy.myDummyBall) {
      held = dummy.myDummyBall;
      heldInHand = held->transform().parent() == dummy.handleTransform && held->rb->isKinematic();
    }
  }
  ASSERT_NE(held, nullptr) << "the ball never reached the dummy";
  EXPECT_TRUE(heldInHand);
  EXPECT_EQ(caught, 1);
  EXPECT_FALSE(dummy.triggerCol->enabled());  // full hands: the catch volume is off
  Seconds(1.5);  // the throw
  EXPECT_EQ(dummy.myDummyBall, nullptr);
  EXPECT_TRUE(dummy.triggerCol->enabled());
  Seconds(6);
  const BigInteger revenue = UphgradeButtonsController::instance->upgradeButtons.front()->GetRevenue();
  EXPECT_EQ(MoneyController::instance->money - before, revenue * 3);  // the collector, times the x3
  EXPECT_EQ(BallsInPlay(), 0);
}

TEST_F(DummyLevelTest, ADummyWithFullHandsRefusesTheNextBallAndIsNotOfferedItAgain) {
  OpenParts(1, 1);
  Start(1);
  auto& spawner = *DummyBallsSpawner::instance;
  spawner.respawnDelay = 1e9f;
  Dummy& dummy = *Dummies().front();
  engine::GameObject& first = spawner.SpawnNewObject();
  engine::GameObject& second = spawner.SpawnNewObject();
  bool got = false;
  dummy.OnBallCatch(*first.GetComponent<DummyBall>(), got);
  EXPECT_TRUE(got);
  dummy.OnBallCatch(*second.GetComponent<DummyBall>(), got);
  EXPECT_FALSE(got);
  EXPECT_EQ(dummy.myDummyBall, first.GetComponent<DummyBall>());
  EXPECT_FALSE(second.GetComponent<DummyBall>()->throwing);
}

TEST_F(DummyLevelTest, AGoldBallTappedInAHandComesBackFromItsPoolFreeAndTheHandIsFree) {
  OpenParts(1, 1);
  Start(1);
  auto& spawner = *DummyBallsSpawner::instance;
  spawner.respawnDelay = 1e9f;  // no plain ball meanwhile
  Dummy& dummy = *Dummies().front();
  const engine::Vec3 above = dummy.transform().position() + engine::Vec3{0, 3, 0};
  engine::GameObject& gold = spawner.SpawnNewGoldBall(above, {}, BallBonus::GoldType::Gold10P);
  DummyBall& ball = *gold.GetComponent<DummyBall>();
  ball.lastDummy = &dummy;  // as the catch volume's trigger sets it
  bool got = false;
  dummy.OnBallCatch(ball, got);
  ASSERT_TRUE(got);
  gold.GetComponent<BallBonus>()->Click();
  EXPECT_EQ(dummy.myDummyBall, nullptr);

  // The pool hands out its balls in turn: the others go far off, out of every dummy's reach.
  const engine::Vec3 away = above + engine::Vec3{100, 0, 0};
  engine::GameObject* again = nullptr;
  for (int i = 0; i < 100 && again != &gold; ++i) again = &spawner.SpawnNewGoldBall(away, {}, BallBonus::GoldType::Gold10P);
  ASSERT_EQ(again, &gold) << "the tapped ball never came back from the pool";
  gold.transform().SetPosition(above);
  EXPECT_EQ(gold.transform().parent(), spawner.parent);
  EXPECT_FALSE(ball.rb->isKinematic());
  Seconds(0.5);
  EXPECT_LT(gold.transform().position().y, above.y - 0.5f) << "the ball hangs where the hand was";
}

struct FlowCase {
  int level;
  int parts;
};

class DummyFlowTest : public DummyLevelTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(DummyFlowTest, BallsFlowThroughEveryPartPastTheDummiesAndBricksReachTheBuilding) {
  OpenParts(GetParam().level, GetParam().parts);
  Start(GetParam().level);
  ASSERT_EQ(LevelController::instance->currLevel->partsOpen, GetParam().parts);
  int catches = 0;
  for (Dummy* dummy : Dummies()) dummy->onCatch.Subscribe([&catches] { ++catches; });
  BallsSpeedSpawnController::instance->stoped = true;
  engine::Time::SetTimeScale(3);
  int most = 0;
  for (int second = 0; second < 60; ++second) {
    Seconds(1);
    most = std::max(most, BallsInPlay());
  }
  const auto released = DummyBallsSpawner::instance->released;
  EXPECT_GT(released, static_cast<int64_t>(48 / DummyBallsSpawner::instance->respawnDelay));
  EXPECT_GT(catches, released);  // every ball meets a dummy or two on its way down
  EXPECT_LT(most, 60) << "balls pile up somewhere";
  // Bricks that ended at the building left a puff behind; the pools never ran dry for long.
  EXPECT_GT(DummyBrickParticleSpawner::instance->transform().childCount(), 1);
  EXPECT_LE(DummyBricksSpawner::instance->transform().childCount(), 1 + 3 * DummyBricksSpawner::kPrewarmCount);
}

INSTANTIATE_TEST_SUITE_P(Island4, DummyFlowTest, ::testing::Values(FlowCase{1, 6}, FlowCase{2, 7}, FlowCase{3, 8}));

TEST(DummyDeterminismTest, ASeededDummyLevelReplaysExactly) {
  auto play = [] {
    SimulationOptions options;
    options.island = 4;
    options.minutes = 3;
    options.player = {.tapsPerSecond = 2, .greedy = true, .starsPerMinute = 3};
    options.seed = 99;
    return RunSimulation(options);
  };
  const SimulationResult first = play();
  const SimulationResult second = play();
  ASSERT_EQ(first.rows.size(), second.rows.size());
  for (std::size_t i = 0; i < first.rows.size(); ++i) {
    EXPECT_EQ(first.rows[i].totalMoney, second.rows[i].totalMoney) << i;
    EXPECT_EQ(first.rows[i].ballsInPlay, second.rows[i].ballsInPlay) << i;
  }
  EXPECT_EQ(first.summary.partLevels, second.summary.partLevels);
  EXPECT_GT(first.summary.partsOpen, 1);
  EXPECT_GT(first.summary.ballsInPlay, 0);  // the dummies' balls are counted
}

}  // namespace
