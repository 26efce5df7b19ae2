#include "MachineScene.h"

#include "game/balls/BallsSpeedSpawnController.h"

#include <gmock/gmock.h>

namespace {
using machine_test::LevelTable;
using ::testing::ElementsAre;

// Level 1 of island 1: part 2 costs 2 stars. The player holds 1 star at the start.
class FirstTutorialTest : public machine_test::MachineScene {
 protected:
  void StartFirstLevel(std::int64_t tutorialToShow) {
    StoreStars(1);
    Session(1, 1, {LevelTable({"0", "2", "5"}, {"10", "40", "150"})});
    ab->is_tutorial_to_show = tutorialToShow;
    speed = &scene().CreateObject("speed").AddComponent<BallsSpeedSpawnController>();
    BuildScreen(3);
  }
  // The shown stars reach part 2's price; the refresh of the button sees it within a second.
  void ReachPartTwosPrice() {
    stars->currStars = BigInteger(2);
    stars->AddVisualStars(BigInteger(1));
    Frames(60);
  }

  BallsSpeedSpawnController* speed = nullptr;
};

TEST_F(FirstTutorialTest, FingerAndFreezeLastUntilPartTwoIsOpened) {
  StartFirstLevel(1);
  Frames(60);
  EXPECT_FALSE(TutorController::onTutor);
  ReachPartTwosPrice();
  EXPECT_TRUE(TutorController::onTutor);
  EXPECT_TRUE(Part(2).tutorFinger->activeSelf());
  EXPECT_TRUE(speed->stoped);
  Frames(120);
  EXPECT_TRUE(speed->stoped);

  Part(2).Buy();
  EXPECT_FALSE(TutorController::onTutor);
  EXPECT_FALSE(Part(2).tutorFinger->activeSelf());
  EXPECT_FALSE(speed->stoped);
  EXPECT_THAT(rateUs->requestedDelays, ElementsAre(2.0f));
}

TEST_F(FirstTutorialTest, RemoteValueZeroShowsNoTutorial) {
  StartFirstLevel(0);
  ReachPartTwosPrice();
  EXPECT_FALSE(TutorController::onTutor);
  EXPECT_FALSE(Part(2).tutorFinger->activeSelf());
  EXPECT_FALSE(speed->stoped);
}

TEST_F(FirstTutorialTest, OpeningPartTwoLeavesAnotherStepsFreezeAlone) {
  StartFirstLevel(1);
  TutorController::onTutor = true;  // another step runs and has frozen the game
  speed->StopSpeed();
  ReachPartTwosPrice();
  EXPECT_FALSE(Part(2).tutorFinger->activeSelf());
  Part(2).Buy();
  EXPECT_TRUE(Part(2).bought);
  EXPECT_TRUE(TutorController::onTutor);
  EXPECT_TRUE(speed->stoped);
  EXPECT_THAT(rateUs->requestedDelays, ElementsAre(2.0f));
}

}  // namespace
