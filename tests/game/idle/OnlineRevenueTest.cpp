// The island's other levels keep paying while one is played, and the level screen shows the
// island's income per second.
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BoostsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/machine/UpgradeButton.h"
#include "support/LevelSceneFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

// Revenue per payment at part level 1, in hundredths: the island's table gives whole coins.
const BigInteger kLevel1Part1 = BigInteger(100);
const BigInteger kLevel3Part3 = BigInteger::Parse("160000000000000000");

class OnlineRevenueTest : public testing_support::LevelSceneFixture {
 protected:
  // Playing level 2 of island 1 with nothing of its own earning: level 1's part 1 and level
  // 3's part 3 stand at part level 1.
  void PlayLevel2WhileLevels1And3Earn() {
    store_->SetInt("level_button_1_1UB1lvl", 1);
    store_->SetInt("level_button_3_1UB3lvl", 1);
    StartLevel(1, 2);
    ReleaseNoBalls();
    online = OnlineRevenueController::instance;
    ASSERT_NE(online, nullptr);
  }
  void ReleaseNoBalls() {
    BallsSpawner::instance->respawnDelay = 1e9f;
    BallsSpawner::instance->timer = 0;
  }
  BigInteger Money() const { return MoneyController::instance->money; }

  struct Payment {
    double time;
    BigInteger amount;
  };
  // Every change of the balance over `seconds` of frames, with the game time it happened at.
  std::vector<Payment> Watch(double seconds) {
    std::vector<Payment> payments;
    BigInteger before = Money();
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (Money() != before) payments.push_back({engine::Time::time(), Money() - before});
      before = Money();
    }
    return payments;
  }

  OnlineRevenueController* online = nullptr;
};

TEST_F(OnlineRevenueTest, OtherLevelsPayEveryThreeSecondsWithLaterPartsStaggered) {
  PlayLevel2WhileLevels1And3Earn();
  ASSERT_EQ(online->revenues.size(), 3u);
  EXPECT_EQ(online->revenues[0].revValues[0], kLevel1Part1);
  EXPECT_EQ(online->revenues[2].revValues[2], kLevel3Part3);
  EXPECT_EQ(online->revenues[2].revStrings[2], "1,6aa");
  EXPECT_EQ(online->totalRevenue, kLevel1Part1 + kLevel3Part3);

  const std::vector<Payment> payments = Watch(25);
  ASSERT_GE(payments.size(), 8u);
  const double first = payments[0].time;
  for (std::size_t k = 0; k < payments.size(); ++k) {
    // Level 1's part 1 pays every 3 s from the start; level 3's part 3 waits 3 x 6 s first.
    EXPECT_NEAR(payments[k].time, first + 3.0 * static_cast<double>(k), 0.02) << "payment " << k;
    const bool withPart3 = payments[k].time >= first + 18.0 - 0.02;
    EXPECT_EQ(payments[k].amount, withPart3 ? kLevel1Part1 + kLevel3Part3 : kLevel1Part1) << "payment " << k;
  }
}

TEST_F(OnlineRevenueTest, DoubleGameSpeedDoublesThePaymentRate) {
  PlayLevel2WhileLevels1And3Earn();
  BallsSpeedSpawnController::instance->stoped = true;  // no easing back while measured
  engine::Time::SetTimeScale(2);
  EXPECT_EQ(Watch(12).size(), 8u);  // one every 1.5 s of real time
}

TEST_F(OnlineRevenueTest, IncomePerSecondIsAThirdOfACycleTimesTheMultiplier) {
  PlayLevel2WhileLevels1And3Earn();
  online->totalRevenue = BigInteger(30000);
  online->SetRevPerMinText();
  EXPECT_EQ(online->revenuePerSecText->text, "300/s");
  BoostsController::instance->IncreaseTimer();  // the double-money bank fills
  BoostsController::instance->x2Active = true;
  Seconds(0.6);  // the display refreshes twice a second
  EXPECT_EQ(online->revenuePerSecText->text, "600/s");
}

TEST_F(OnlineRevenueTest, OpeningAPartOfThisLevelAddsItsRevenueToTheIncomeAtOnce) {
  store_->SetString("stars0", "10");
  StartLevel(1, 1);
  ReleaseNoBalls();
  online = OnlineRevenueController::instance;
  const BigInteger before = online->totalRevenue;
  UpgradeButton& part2 = *UphgradeButtonsController::instance->upgradeButtons[1];
  part2.Buy();
  ASSERT_TRUE(part2.bought);
  EXPECT_EQ(online->totalRevenue, before + part2.CalculateRevenue(1));
  EXPECT_EQ(online->revenues[0].revValues[1], part2.CalculateRevenue(1));
  Seconds(0.5);
  EXPECT_EQ(online->revenuePerSecText->text, StringFormats::FormatBigInt(online->totalRevenue / 3 * 3, 3) + "/s");
  // The level being played pays through its collectors, not through the timers.
  EXPECT_TRUE(Watch(7).empty());
}

}  // namespace
