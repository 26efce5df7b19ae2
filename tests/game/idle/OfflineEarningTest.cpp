// Time away from the island is paid when the player comes back: measured from a stored stamp,
// at a share of the island's income, offered in a popup with a tripled reward.
#include "engine/time/WallClock.h"
#include "game/bonuses/BoostsController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OfflineEarningController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/idle/TimeTicker.h"
#include "game/navigation/GameScenes.h"
#include "support/LevelSceneFixture.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using ::testing::HasSubstr;

class OfflineEarningTest : public testing_support::LevelSceneFixture {
 protected:
  OfflineEarningTest() { engine::SetClock(&clock); }
  ~OfflineEarningTest() override {
    world.reset();
    engine::SetClock(nullptr);
  }

  // Level 1 of island 1 with all six parts open, started after `awaySeconds` since the last
  // visit (none before the first), with no balls of its own paying meanwhile.
  void Visit(double awaySeconds, bool replay = false) {
    if (world->activeScene().name() == "GAME") {
      world.reset();  // closing the game stamps the moment of leaving
      world = std::make_unique<engine::World>();
    }
    clock.AdvanceSeconds(awaySeconds);
    store_->SetInt("level_button_1_1level1parts", 6);
    for (int n = 2; n <= 6; ++n) store_->SetInt("level_button_1_1upgradeBut" + std::to_string(n) + "open", 1);
    GameScenes::Register(*world, {.island = 1, .level = 1, .restart = replay});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    for (int i = 0; i < 120 && !(BallsSpawner::instance && BallsSpawner::instance->started()); ++i) Frames(1);
    BallsSpawner::instance->respawnDelay = 1e9f;
    offline = OfflineEarningController::instance;
    ASSERT_NE(offline, nullptr);
  }
  // What `minutes` whole minutes away pay: income per minute x multiplier x minutes x share.
  BigInteger PaidFor(int minutes, int multiplier = 3) const {
    EXPECT_GT(OnlineRevenueController::instance->totalRevenue, 0) << "the island earns";
    return OnlineRevenueController::instance->totalRevenue * 20 * multiplier * minutes * offline->PassivePercent() / 100;
  }
  bool PopupShown() const { return offline->offlineMenu->activeInHierarchy(); }
  BigInteger Money() const { return MoneyController::instance->money; }

  engine::ManualWallClock clock;
  OfflineEarningController* offline = nullptr;
};

TEST_F(OfflineEarningTest, TimeAwayIsPaidInWholeMinutesUpToThreeHours) {
  struct Case {
    double away;
    int minutesPaid;  // 0: no popup
  };
  const Case cases[] = {{59, 0}, {90, 1}, {600, 10}, {5 * 3600, 180}, {-3600, 0}};
  Visit(0);
  EXPECT_FALSE(PopupShown()) << "first visit";
  for (const Case& c : cases) {
    store_->DeleteKey("1passive");
    Visit(c.away);
    Seconds(1);
    // The passive rate is rewritten on every return, popup or not.
    EXPECT_TRUE(store_->HasKey("1passive")) << c.away;
    EXPECT_EQ(PopupShown(), c.minutesPaid > 0) << c.away << " s away";
    if (c.minutesPaid > 0) {
      EXPECT_EQ(offline->rev, PaidFor(c.minutesPaid)) << c.away << " s away";
    }
  }
}

TEST_F(OfflineEarningTest, ThePopupPaysOnceEitherPlainOrTripled) {
  Visit(0);
  Visit(600);
  Seconds(1);
  ASSERT_TRUE(PopupShown());
  EXPECT_FALSE(offline->exitButt->activeSelf());  // the close button comes after a moment
  Seconds(2);
  EXPECT_TRUE(offline->exitButt->activeSelf());
  EXPECT_THAT(offline->x2EarningsText->text, HasSubstr(StringFormats::FormatBigInt(PaidFor(10) * 3, 3)));

  const BigInteger before = Money();
  offline->GetX2Coins();
  EXPECT_EQ(Money(), before + PaidFor(10) * 3);
  offline->DisableOfflineBar();  // already collected
  EXPECT_EQ(Money(), before + PaidFor(10) * 3);
  Seconds(1);
  EXPECT_FALSE(PopupShown());

  Visit(600);
  Seconds(3);
  const BigInteger plainBefore = Money();
  offline->DisableOfflineBar();
  EXPECT_EQ(Money(), plainBefore + PaidFor(10));
}

TEST_F(OfflineEarningTest, ReturnsFromTheBackgroundArePaidOneAtATime) {
  Visit(0);
  Seconds(1);
  auto goAway = [&](double seconds) {
    world->SetFocused(false);
    clock.AdvanceSeconds(seconds);
    world->SetFocused(true);
    Seconds(1);
  };
  goAway(30);  // under a minute: nothing, and later returns still pay
  EXPECT_FALSE(PopupShown());
  goAway(300);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(offline->rev, PaidFor(5));
  goAway(3600);  // while a popup is pending: no second one, the amount stays
  EXPECT_EQ(offline->rev, PaidFor(5));
  Seconds(2);
  offline->DisableOfflineBar();
  Seconds(1);
  // The stamp followed the present meanwhile: the next return pays only its own time, now
  // with the double-money boost running.
  BoostsController::instance->IncreaseTimer();  // the double-money bank fills
  BoostsController::instance->x2Active = true;
  const std::string passive = store_->GetString("1passive");
  goAway(120);
  EXPECT_EQ(offline->rev, PaidFor(2, 6));
  EXPECT_EQ(store_->GetString("1passive"), passive);  // stored without the multiplier
}

// Some systems report the focus as the game starts, with no loss before it: the player is
// there, and the level's clock goes on stamping the present every second.
TEST_F(OfflineEarningTest, AFocusGainWithoutALossIsNoReturn) {
  Visit(0);
  Seconds(1);
  offline->OnApplicationFocus(true);
  DreamControler::instance->seconds = 1e9f;
  const std::string stamp = store_->GetString("1time");
  clock.AdvanceSeconds(120);
  Seconds(2);
  EXPECT_NE(store_->GetString("1time"), stamp);
  EXPECT_FALSE(PopupShown());
}

// Ten minutes of play, then the arrow to the next level: the visit was no absence.
TEST_F(OfflineEarningTest, PlayedTimeIsNotPaidAgainAfterALevelSwitch) {
  Visit(0);
  DreamControler::instance->seconds = 1e9f;  // the player is there all along
  for (int i = 0; i < 600 * 60; ++i) {
    clock.AdvanceMicros(kFrame);
    Frames(1);
  }
  TapOn(*scene().Find("LevelRight"));
  for (int i = 0; i < 3 * 60; ++i) {
    clock.AdvanceMicros(kFrame);
    Frames(1);
  }
  ASSERT_EQ(CrossSceneData::Current().lvl, 2);
  offline = OfflineEarningController::instance;
  EXPECT_LT(TimeTicker::instance->deltaTime, 5.0);
  EXPECT_FALSE(PopupShown());
}

TEST_F(OfflineEarningTest, AReplayedLevelStartsWithoutPayingTheTimeAway) {
  Visit(0);
  Visit(3600, /*replay=*/true);
  Seconds(1);
  EXPECT_FALSE(PopupShown());
}

TEST_F(OfflineEarningTest, AnUnreadableStampIsReportedAndCountsFromNow) {
  Visit(0);
  world.reset();
  world = std::make_unique<engine::World>();
  store_->SetString("1time", "yesterday");
  Visit(3600);
  Seconds(1);
  EXPECT_FALSE(PopupShown());
  EXPECT_THAT(logLines, testing::Contains(HasSubstr("1time is unreadable")));
  Visit(120);
  Seconds(1);
  EXPECT_EQ(offline->rev, PaidFor(2));
}

}  // namespace

namespace {
TEST(OfflineAwayText, CountsWholeMinutesAndHoursBeyondThePaidCap) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{59, "Away for 0 min"}, {61, "Away for 1 min"}, {3599, "Away for 59 min"},
               {3600, "Away for 1 h 0 min"}, {5 * 3600 + 7 * 60 + 30, "Away for 5 h 7 min"}};
  for (const Case& c : cases) EXPECT_EQ(OfflineEarningController::AwayFor(c.seconds), c.text) << c.seconds;
}
}  // namespace
