// The double-money bank that drains in wall-clock time, and the idle screen that stops the
// machine and pays its length as time away.
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/BoostsController.h"
#include "game/bonuses/DreamControler.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/economy/TimerTool.h"
#include "game/economy/MoneyController.h"
#include "game/idle/OfflineEarningController.h"
#include "support/LevelSceneFixture.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using ::testing::HasSubstr;

class MoneyBoostTest : public testing_support::LevelSceneFixture {
 protected:
  MoneyBoostTest() { engine::SetClock(&clock); }
  ~MoneyBoostTest() override {
    // The world goes first, while the manual clock is still installed, so that nothing torn down
    // with it reads a clock already taken away. The clock is a member and outlives this body.
    world.reset();
    engine::SetClock(nullptr);
  }
  void Open() {
    // A second call in one test stands for the game being closed and opened again: the old world
    // is dropped and a new one starts from what the store kept.
    if (BoostsController::instance) {
      world.reset();
      world = std::make_unique<engine::World>();
    }
    StartLevel();
    x2 = BoostsController::instance;
  }
  // Real time passes, the wall clock with it.
  void Wait(double seconds) {
    // Sixty frames make a second, and the added 0.5 rounds to the nearest frame: 0.6 s gives 36
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      clock.AdvanceMicros(kFrame);
      Frames(1);
    }
  }

  engine::ManualWallClock clock;
  BoostsController* x2 = nullptr;
};

// Setting the clock back an hour, in play and while the game is closed, gives nothing back.
TEST_F(MoneyBoostTest, AClockSetBackGivesNoBoostTimeAndNoCountdownPastItsCap) {
  Open();
  Wait(3);
  ASSERT_EQ(x2->currTimer, 0.0);
  clock.AdvanceSeconds(-3600);
  Wait(3);
  EXPECT_EQ(x2->currTimer, 0.0) << "an empty bank stays empty";
  EXPECT_LE(store_->GetFloat(GoldBallsController::kResetKey), 7200.0f);
  EXPECT_LE(TimerTools::TimerTool::getSpentTime("twoBallsTimer1", 3600), 3600.0);

  // The countdown starts at its cap, so an hour counted backwards would show at once as 7200 +
  // 3600 = 10800.
  store_->SetFloat(GoldBallsController::kResetKey, 7200);
  world.reset();
  clock.AdvanceSeconds(-3600);
  world = std::make_unique<engine::World>();
  StartLevel();
  Wait(3);
  EXPECT_EQ(BoostsController::instance->currTimer, 0.0);
  EXPECT_LE(store_->GetFloat(GoldBallsController::kResetKey), 7200.0f);
}

TEST_F(MoneyBoostTest, TheRewardFillsTheBankWhichDoublesTheMultiplierUntilItRunsDry) {
  Open();
  x2->plusSeconds = 5;
  x2->maxSeconds = 15;
  EXPECT_EQ(BoostsAndPrestigeController::GetMuls(), 3);
  EXPECT_EQ(x2->xText->text, "x3");
  x2->currTimer = 12;
  Wait(0.6);
  EXPECT_TRUE(x2->x2AdButt->activeSelf());  // under the maximum: offered
  // About 0.6 s has drained from the 12, so the reward gives roughly 11.4 + 5 = 16.4, past the
  // maximum of 15. After the next 0.6 s some 15.8 s remain, which the text check matches by its
  // first digit only.
  x2->IncreaseTimer();
  EXPECT_GT(x2->currTimer, 15.0);  // one reward may go past the maximum
  EXPECT_FALSE(x2->x2AdButt->activeSelf()) << "hidden at once";
  Wait(0.6);
  EXPECT_EQ(BoostsAndPrestigeController::GetMuls(), 6);
  EXPECT_EQ(x2->xText->text, "x6");
  EXPECT_THAT(x2->timerTexts[0]->text, HasSubstr("00:00:1"));  // with hours
  Wait(17);
  EXPECT_EQ(x2->currTimer, 0.0);
  EXPECT_EQ(BoostsAndPrestigeController::GetMuls(), 3);
  EXPECT_EQ(x2->timerTexts[0]->text, "");
}

TEST_F(MoneyBoostTest, TheBankDrainsWhileTheGameIsClosed) {
  Open();
  x2->currTimer = 3600;
  Wait(1);
  EXPECT_EQ(store_->GetInt("x2Active"), 1);
  world.reset();
  // No world exists while the clock jumps, so no frame can drain the bank. The two hours must be
  // taken off at the next start, and they exceed the 3600 s stored.
  clock.AdvanceSeconds(2 * 3600);
  world = std::make_unique<engine::World>();
  Open();
  Wait(0.1);
  EXPECT_EQ(x2->currTimer, 0.0);
  EXPECT_EQ(store_->GetInt("x2Active"), 0);
  EXPECT_EQ(x2->xText->text, "x3");
}

TEST_F(MoneyBoostTest, IdleTheMachineDreamsAndWakingPaysTheDreamAsTimeAway) {
  letItDream = true;
  Open();
  DreamControler& dream = *DreamControler::instance;
  dream.seconds = 10;
  Wait(9);
  // A touch starts the count again.
  auto& input = world->GetModule<engine::InputSystem>();
  input.Process({engine::InputEventType::PointerDown, 0, engine::PointerKind::Mouse, {5, 5}, 0});
  Wait(0.1);
  input.Process({engine::InputEventType::PointerUp, 0, engine::PointerKind::Mouse, {5, 5}, 80'000});
  Wait(9);
  // More than 18 s have passed since the level opened, but only 9 since the touch ended, which is
  // under the limit of 10. The next 1.2 s crosses it.
  EXPECT_FALSE(dream.isDreaming);
  Wait(1.2);
  ASSERT_TRUE(dream.isDreaming);
  EXPECT_TRUE(dream.bar->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const BigInteger asleep = MoneyController::instance->money;
  MoneyController::instance->AddMoney(BigInteger(500));
  EXPECT_EQ(MoneyController::instance->money, asleep) << "nothing is earned while dreaming";

  // Frames still run with the time scale at zero, and each one moves the wall clock, which is how
  // the dream gains its length.
  Wait(300);  // five minutes of dreaming
  dream.DisableBar();
  EXPECT_FALSE(dream.isDreaming);
  Wait(1);
  EXPECT_TRUE(OfflineEarningController::instance->offlineMenu->activeInHierarchy());
  EXPECT_GT(OfflineEarningController::instance->rev, 0);
  Wait(1);
  EXPECT_FALSE(dream.bar->activeSelf());
  EXPECT_GT(engine::Time::timeScale(), 0.0f);
}

}  // namespace
