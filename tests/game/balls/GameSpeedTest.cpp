/*
 * Checks how taps, easing, the timed auto mode and freezing set the game's speed, in a small world
 * built by hand instead of a loaded level. Every test gets its controller from Start, drives it
 * with direct calls and frames, and reads the outcome from the controller, the engine's time scale
 * or the store. The auto time left lives in the store, so values a test wants the controller to
 * find go in before Start.
 */
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/machine/LevelController.h"
#include "game/services/AdsController.h"
#include "game/ui/TutorController.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class GameSpeedTest : public testing_support::WorldFixture {
 protected:
  // The flag is static and outlives a test, so it is cleared on both sides: a test that stops
  // during the tutorial must not hold up the next one.
  GameSpeedTest() { TutorController::onTutor = false; }
  ~GameSpeedTest() override { TutorController::onTutor = false; }

  // The object is switched on only after its references are filled in, so whatever the controller
  // does on waking finds them set. The level object is made first for the same reason.
  BallsSpeedSpawnController& Start(float incr = 0.5f, float max = 3, float ease = 0.5f) {
    scene().CreateObject("levels").AddComponent<LevelController>();  // level 1
    auto& object = scene().CreateObject("speed");
    object.SetActive(false);
    auto& speed = object.AddComponent<BallsSpeedSpawnController>();
    speed.incrPerClick = incr;
    speed.maxSpeed = max;
    speed.normalizeSpeed = ease;
    speed.autoTimerDuration = 30;
    speed.adsButt = &scene().CreateObject("offer");
    speed.fillObj = &scene().CreateObject("gauge");
    speed.autoObj = &scene().CreateObject("autoGauge");
    speed.autoTimerObj = &scene().CreateObject("autoTimer");
    speed.autoTimerText = &speed.autoTimerObj->AddComponent<engine::Text>();
    object.SetActive(true);
    Frames(2);
    return speed;
  }
};

// The speed starts at 1 and four taps of 0.5 bring it to 3. The fifth tap must be cut off at the
// maximum.
TEST_F(GameSpeedTest, TapsClimbToTheMaximumAndShowTheAutoOffer) {
  store_->SetInt("firstAutoSpeed", 1);  // the auto tutorial is done
  auto& speed = Start(0.5f, 3, 0.0f);  // no easing, so each tap shows plainly
  for (int i = 0; i < 4; ++i) speed.ClickIncrease();
  EXPECT_FLOAT_EQ(speed.currSpeed, 3);
  EXPECT_TRUE(speed.adsButt->activeSelf());
  speed.ClickIncrease();
  EXPECT_FLOAT_EQ(speed.currSpeed, 3);
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3);
}

TEST_F(GameSpeedTest, FirstOfferOnTheFirstLevelIsATutorialThatGrantsAMinute) {
  auto& speed = Start(1, 3, 0.0f);
  speed.ClickIncrease();
  speed.ClickIncrease();
  Frames(1);
  EXPECT_TRUE(TutorController::onTutor);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  speed.ClickIncrease();  // taps do nothing during a tutorial step
  speed.EnableAuto();
  EXPECT_FALSE(TutorController::onTutor);
  EXPECT_EQ(store_->GetInt("firstAutoSpeed"), 1);
  // Still frozen at the first countdown tick (the speed comes back next frame): a full minute.
  EXPECT_FLOAT_EQ(store_->GetFloat("autospeedDuration"), 60);
  // The time scale is set by the controller's own frame, so leaving the tutorial shows one frame
  // later.
  Frames(1);
  EXPECT_GT(engine::Time::timeScale(), 0);
}

TEST_F(GameSpeedTest, SpeedEasesBackOnRealTimeAndHoldsWhileFrozen) {
  auto& speed = Start(1, 3, 0.5f);
  speed.ClickIncrease();
  EXPECT_FLOAT_EQ(speed.currSpeed, 2);
  speed.StopSpeed();
  Seconds(1);
  EXPECT_FLOAT_EQ(speed.currSpeed, 2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  speed.ResumeSpeed();
  // Easing by 0.5 a second takes 2 s from speed 2 to 1, and the extra 0.05 s covers the last
  // frame. The second spent frozen must not count.
  Seconds(2.05);
  EXPECT_FLOAT_EQ(speed.currSpeed, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(GameSpeedTest, AutoModeCountsDownOnRealTimeSavesAndPausesWhenFrozen) {
  auto& speed = Start();
  speed.EnableAuto();
  EXPECT_TRUE(speed.autoMode);
  // The first half-second tick is taken at once: 30 - 0.5. Later checks allow an error of one such
  // tick.
  EXPECT_FLOAT_EQ(store_->GetFloat("autospeedDuration"), 29.5f);
  Seconds(10);
  EXPECT_NEAR(store_->GetFloat("autospeedDuration"), 19.5f, 0.51f);
  EXPECT_GT(speed.currSpeed, 2.9f);  // auto eases up to the maximum
  const float before = store_->GetFloat("autospeedDuration");
  speed.StopSpeed();
  Seconds(5);
  EXPECT_FLOAT_EQ(store_->GetFloat("autospeedDuration"), before);
  speed.ResumeSpeed();
  world->Frame(3'000'000);  // one frame of three seconds: the game was suspended
  Frames(1);
  EXPECT_FLOAT_EQ(store_->GetFloat("autospeedDuration"), before);
  // About 19.5 s were left, so 25 s is sure to run the timer out.
  Seconds(25);
  EXPECT_FALSE(speed.autoMode);
  EXPECT_TRUE(speed.fillObj->activeSelf());
}

TEST_F(GameSpeedTest, AutoTimeLeftResumesInTheNextScene) {
  // More than the 30 s a new grant gives, so a value near 39 proves that the stored time was
  // continued and not restarted.
  store_->SetFloat("autospeedDuration", 40);
  auto& speed = Start();
  EXPECT_TRUE(speed.autoMode);
  EXPECT_TRUE(speed.autoObj->activeSelf());
  EXPECT_FALSE(speed.fillObj->activeSelf());
  Seconds(1);
  EXPECT_NEAR(store_->GetFloat("autospeedDuration"), 39, 0.51f);
}

TEST_F(GameSpeedTest, LosingFocusFreezesAndRegainingItResumes) {
  auto& speed = Start();
  // Losing focus must freeze the game within this call, as no frame is run before the checks.
  world->SetFocused(false);
  EXPECT_TRUE(speed.stoped);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  world->SetFocused(true);
  Frames(1);
  EXPECT_FALSE(speed.stoped);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
