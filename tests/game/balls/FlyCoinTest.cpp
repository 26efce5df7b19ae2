// The flying coin: when it comes out, what its offer is worth, and the result popup's rain.
#include "game/balls/FlyCoinController.h"
#include "game/bonuses/BoostsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/MoneyController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/ui/SettingsController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class FlyCoinTest : public testing_support::LevelSceneFixture {
 protected:
  void Open() {
    store_->SetInt("goldAdTutor", 1);  // no tutorials holding the coin back
    store_->SetInt("firstGold", 1);
    store_->SetInt("level_button_1_1upgradeBut2open", 1);  // past level 1's opening tutorial
    StartLevel(1, 1);
    coin = FlyCoinController::instance;
    // The gold-event button would hold the coin back while it is offered.
    ThreeGoldBallsController::instance->SetEnabled(false);
  }
  FlyCoinController* coin = nullptr;
};

TEST_F(FlyCoinTest, TheCoinComesOutAfter65SecondsForTwenty) {
  Open();
  Seconds(64);
  EXPECT_FALSE(coin->active);
  Seconds(2);
  EXPECT_TRUE(coin->active);
  Seconds(20);
  EXPECT_FALSE(coin->active);
}

TEST_F(FlyCoinTest, TheOfferIsTenMinutesOfIncomeAndTheResultRainsOnce) {
  Open();
  OnlineRevenueController::instance->totalRevenue = BigInteger(1000);
  BoostsController::instance->IncreaseTimer();
  BoostsController::instance->x2Active = true;  // multiplier 6
  coin->ShowPopup();
  EXPECT_EQ(coin->rev, BigInteger(1200000));
  Seconds(0.2);  // the offer is up
  const BigInteger before = MoneyController::instance->money;
  coin->Collect();  // the reward request grants at once
  EXPECT_EQ(MoneyController::instance->money, before + BigInteger(1200000));
  Seconds(0.2);
  ASSERT_TRUE(coin->revMenu->activeInHierarchy());
  coin->DisableMenu();
  coin->DisableMenu();
  EXPECT_FALSE(coin->canCollect);
  EXPECT_TRUE(coin->coinsRain->isPlaying());
  Seconds(1);
  EXPECT_FALSE(coin->revMenu->activeInHierarchy());
}

// Tapped twice in one frame, and again under another popup: one offer, paid once.
TEST_F(FlyCoinTest, TheOfferShowsAndPaysOnceHoweverOftenTheCoinIsTapped) {
  Open();
  OnlineRevenueController::instance->totalRevenue = BigInteger(1000);
  Seconds(67);
  ASSERT_TRUE(coin->active);
  SettingsController::instance->TriggerSettings();
  Seconds(1);
  TapOn(*coin->coinButt);  // under the settings
  TapOn(Child(*SettingsController::instance->settingsBar, "Close"));
  Seconds(1.5);
  EXPECT_FALSE(coin->popupMenu->activeInHierarchy());
  TapOn(*coin->coinButt);
  TapOn(*coin->coinButt);
  Seconds(0.5);
  ASSERT_TRUE(coin->popupMenu->activeInHierarchy());
  const BigInteger before = MoneyController::instance->money;
  TapOn(Child(*coin->popupMenu, "Accept"));
  EXPECT_EQ(MoneyController::instance->money, before + coin->rev);
  Seconds(0.5);
  ASSERT_TRUE(coin->revMenu->activeInHierarchy());
  TapOn(Child(*coin->revMenu, "Close"));
  Seconds(3);
  EXPECT_FALSE(coin->popupMenu->activeInHierarchy()) << "a second copy of the offer showed";
  const BigInteger paid = MoneyController::instance->money;
  coin->Collect();  // an offer already paid
  EXPECT_EQ(MoneyController::instance->money, paid);
}

}  // namespace
