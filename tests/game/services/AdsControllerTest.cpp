#include "engine/core/World.h"
#include "game/services/ABTestingController.h"
#include "game/services/AdsController.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {
using ::testing::ElementsAre;

class Asker : public engine::Behaviour<Asker> {
 public:
  int granted = 0;
};

class AdsControllerTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    // Scene 0 creates the services; scene 1 carries a second copy, as a level opened on its
    // own does.
    world->RegisterScene(0, "loading", [](engine::Scene& s) {
      s.CreateObject("ads").AddComponent<AdsController>().app_key_android = "first";
      s.CreateObject("ab").AddComponent<ABTestingController>().economy_type = 2;
    });
    world->RegisterScene(1, "GAME", [](engine::Scene& s) {
      s.CreateObject("ads").AddComponent<AdsController>().app_key_android = "second";
      s.CreateObject("ab").AddComponent<ABTestingController>();
    });
    world->LoadSceneNow(0);
  }
};

TEST_F(AdsControllerTest, RewardsAreGrantedInsideTheCallInOrder) {
  std::vector<std::string> granted;
  bool seenAfterCall = false;
  AdsController::instance->ShowRewsrded([&] { granted.push_back("x2_money"); }, "x2_money");
  seenAfterCall = granted.size() == 1;
  AdsController::instance->ShowRewsrded([&] { granted.push_back("20_gems"); }, "20_gems");
  EXPECT_TRUE(seenAfterCall);
  EXPECT_THAT(granted, ElementsAre("x2_money", "20_gems"));
  AdsController::instance->AnswerAgain();  // the latest reward is kept
  EXPECT_THAT(granted, ElementsAre("x2_money", "20_gems", "20_gems"));
}

// A level-scene controller asks for a reward, then the level is switched: the kept reward
// belonged to a destroyed object and answering again must not reach it.
TEST_F(AdsControllerTest, AKeptRewardDiesWithTheObjectThatAskedForIt) {
  world->RegisterScene(2, "level", [](engine::Scene& s) { s.CreateObject("speed"); });
  world->LoadSceneNow(2);
  engine::GameObject* speed = scene().Find("speed");
  ASSERT_NE(speed, nullptr);
  auto& owner = speed->AddComponent<Asker>();
  AdsController::instance->ShowRewsrded([&owner] { ++owner.granted; }, "auto_speed", &owner);
  EXPECT_EQ(owner.granted, 1);
  world->LoadSceneNow(1);
  AdsController::instance->AnswerAgain();  // would write into the destroyed controller
  EXPECT_FALSE(AdsController::instance->rewardAction);
}

TEST_F(AdsControllerTest, ARewardThatAsksForAnotherRunsBothOnce) {
  int outer = 0;
  int inner = 0;
  AdsController::instance->ShowRewsrded(
      [&] {
        ++outer;
        AdsController::instance->ShowRewsrded([&] { ++inner; }, "gold_ball");
      },
      "3_gold_balls");
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 1);
}

TEST_F(AdsControllerTest, TheFirstCopiesSurviveSceneLoadsAndLaterCopiesGoAway) {
  world->LoadScene(1);
  Frames(2);
  ASSERT_NE(AdsController::instance, nullptr);
  EXPECT_EQ(AdsController::instance->app_key_android, "first");
  EXPECT_EQ(scene().Find("ads"), nullptr);
  ASSERT_NE(ABTestingController::instance, nullptr);
  EXPECT_EQ(ABTestingController::EconomyType(), 2);
  EXPECT_EQ(ABTestingController::TutorialToShow(), 1);
}

}  // namespace
