// The three-gold-balls event: its drifting button's timing, its first-level tutorial, and what
// the event does to the balls on screen.
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BallBonus.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/navigation/GameScenes.h"
#include "game/services/ABTestingController.h"
#include "game/ui/TutorController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class GoldEventTest : public testing_support::LevelSceneFixture {
 protected:
  void Open(int level, bool tutorialSeen = true) {
    store_->SetInt("goldAdTutor", tutorialSeen ? 1 : 0);
    store_->SetInt("firstGold", 1);
    store_->SetInt("level_button_1_1upgradeBut2open", 1);  // past level 1's opening tutorial
    StartLevel(1, level);
    event = ThreeGoldBallsController::instance;
  }
  // The seconds of real time (whole, from now) at which the button is offered.
  std::vector<int> OfferedDuring(int seconds) {
    std::vector<int> offered;
    for (int s = 0; s < seconds; ++s) {
      Seconds(1);
      if (event->buttactive) offered.push_back(s + 1);
    }
    return offered;
  }
  int GoldBallsInPlay() {
    std::vector<BallBonus*> gold;
    BallsSpawner::instance->parent->gameObject().GetComponentsInChildren(gold);
    return static_cast<int>(gold.size());
  }

  ThreeGoldBallsController* event = nullptr;
};

TEST_F(GoldEventTest, TheButtonComesAfter20SecondsForTwentyThenEvery45AfterACycle) {
  Open(2);
  const std::vector<int> offered = OfferedDuring(110);
  ASSERT_FALSE(offered.empty());
  // Sampled once a second; the level's start took a few frames of the first second.
  EXPECT_EQ(offered.front(), 20);
  EXPECT_EQ(std::count_if(offered.begin(), offered.end(), [](int s) { return s <= 40; }), 20);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 85), 1) << "40 s + 45 s";
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 84), 0);
}

TEST_F(GoldEventTest, SwitchedOffRemotelyTheButtonNeverComes) {
  Open(2);
  // The remote value arrives with the loading scene; the level reads it when it starts.
  ABTestingController::instance->golden_balls_mechanics = 2;
  world->LoadSceneNow(GameScenes::kLevelScene);
  Frames(3);
  event = ThreeGoldBallsController::instance;
  EXPECT_TRUE(OfferedDuring(100).empty());
  EXPECT_FALSE(event->moveObj->activeSelf());
  EXPECT_FALSE(event->active);
}

TEST_F(GoldEventTest, TheEventTurnsEveryBallOnScreenGoldAndEndsAfterItsDuration) {
  Open(1);
  Seconds(8);  // balls in the machine
  const std::size_t plain = BallsSpawner::instance->activeBalls.size();
  ASSERT_GE(plain, 3u);
  const int goldBefore = GoldBallsInPlay();
  event->Activate();  // the reward request grants at once
  EXPECT_TRUE(event->active);
  EXPECT_TRUE(BallsSpawner::instance->activeBalls.empty());
  EXPECT_EQ(GoldBallsInPlay(), goldBefore + static_cast<int>(plain));
  event->Activate();  // a second activation changes nothing
  Seconds(10.5);
  EXPECT_FALSE(event->active);
  // The event ended the cycle it interrupted and started exactly one new one: the first offer
  // of the visit had not come yet, so it waits the first cycle's 20 s and offers once.
  const std::vector<int> offered = OfferedDuring(60);
  ASSERT_FALSE(offered.empty());
  EXPECT_GE(offered.front(), 19);
  EXPECT_EQ(offered.back() - offered.front() + 1, static_cast<int>(offered.size())) << "one offer only";
}

TEST_F(GoldEventTest, OnTheFirstLevelTheSecondOfferIsAFreeTutorial) {
  Open(1, /*tutorialSeen=*/false);
  Seconds(41);
  EXPECT_FALSE(event->tutor) << "not on the first offer";
  Seconds(46);
  ASSERT_TRUE(event->tutor);
  EXPECT_TRUE(TutorController::onTutor);
  EXPECT_TRUE(BallsSpeedSpawnController::instance->stoped);
  EXPECT_TRUE(event->tutorFinger->activeSelf());
  event->ShowPopUp();  // the tap on the button starts the event, no offer in between
  EXPECT_TRUE(event->active);
  EXPECT_FALSE(event->popupMenu->activeSelf());
  EXPECT_FALSE(TutorController::onTutor);
  EXPECT_EQ(store_->GetInt("goldAdTutor"), 1);
}

}  // namespace
