// Prestige: stars buy a higher prestige level of the island, whose first three machines start
// again from closed parts; the page shows the income factor now and next.
#include "game/bonuses/PrestigeController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "support/LevelSceneFixture.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "game/balls/FlyCoinController.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PrestigeTest : public testing_support::LevelSceneFixture {
 protected:
  PrestigeController& Page() { return *PrestigeController::instance; }
};

TEST_F(PrestigeTest, ANewIslandHasNoPrestigeAndTheButtonWaitsForTheStars) {
  StartLevel(1, 1);
  EXPECT_EQ(Page().currLvl, 0);
  EXPECT_EQ(Page().currIncomeText->text, "x1");
  EXPECT_EQ(Page().newIncomeText->text, "x3");
  EXPECT_EQ(PrestigeController::GetIncomeMul(1), 1);
  EXPECT_FALSE(Page().upgradeButton->interactable);
  EXPECT_THAT(Page().priceText->text, HasSubstr("<sprite=4>"));
  StarsBarControlle::instance->AddStar(BigInteger(10));  // the page follows the stars
  EXPECT_TRUE(Page().upgradeButton->interactable);
}

TEST_F(PrestigeTest, APrestigeClosesTheFirstThreeMachinesAndKeepsTheMoney) {
  for (int lvl = 1; lvl <= 3; ++lvl) {
    const std::string key = "level_button_" + std::to_string(lvl) + "_1";
    store_->SetInt(key + "level1parts", 3);
    for (int n = 1; n <= 3; ++n) {
      store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
      store_->SetInt(key + "UB" + std::to_string(n) + "lvl", 40);
    }
  }
  store_->SetString("stars0", "25");
  StartLevel(1, 2);
  const std::string money = store_->GetString("0money");
  Page().Upgrade();
  Frames(3);  // the level scene loads again
  EXPECT_EQ(store_->GetInt("1prestigeLvl"), 1);
  EXPECT_EQ(StarsBarControlle::GetStarsCount(0), 15);
  EXPECT_EQ(store_->GetString("0money"), money);
  for (int lvl = 1; lvl <= 3; ++lvl) {
    const std::string key = "level_button_" + std::to_string(lvl) + "_1";
    EXPECT_FALSE(store_->HasKey(key + "level1parts")) << lvl;
    EXPECT_EQ(store_->GetInt(key + "UB2lvl", 0), 0) << lvl;
    EXPECT_EQ(store_->GetInt(key + "upgradeBut2open", 0), 0) << lvl;
  }
  EXPECT_EQ(PrestigeController::instance->currIncomeText->text, "x3");
  EXPECT_EQ(PrestigeController::GetIncomeMul(1), 3);
}

// What one plain ball pays in level 1's first collector, and what the time away pays.
TEST_F(PrestigeTest, APrestigeMultipliesWhatTheIslandPaysByItsFactor) {
  store_->SetString("stars0", "25");
  auto oneBall = [this] {
    ThreeGoldBallsController::instance->SetEnabled(false);
    FlyCoinController::instance->SetEnabled(false);
    for (auto& island : GoldBallsController::instance->CDTimers) island.currCD = 1e9f;
    engine::Random::Seed(7);
    const BigInteger before = MoneyController::instance->money;
    ReleaseOneBall();
    Seconds(25);
    return MoneyController::instance->money - before;
  };
  StartLevel(1, 1);
  const BigInteger plain = oneBall();
  ASSERT_GT(plain, 0);
  Page().Upgrade();
  Frames(3);  // the level scene loads again
  ASSERT_EQ(PrestigeController::CurrentIncome(), 3);
  EXPECT_EQ(oneBall(), plain * 3);
}

TEST_F(PrestigeTest, AtTheTopThereIsNothingMoreToBuy) {
  store_->SetInt("1prestigeLvl", 5);
  store_->SetString("stars0", "1000");
  StartLevel(1, 1);
  EXPECT_FALSE(Page().purchaseBar->activeSelf());
  EXPECT_EQ(Page().newIncomeText->text, "max");
  Page().Upgrade();
  Frames(2);
  EXPECT_EQ(store_->GetInt("1prestigeLvl"), 5);
  EXPECT_EQ(StarsBarControlle::GetStarsCount(0), 1000);
}

TEST_F(PrestigeTest, ACurrencyThatCostsNothingIsLeftOutOfThePrice) {
  StartLevel(1, 1);
  PrestigeController::World island3;
  island3.prices[0].prices = {0, 10, 10};
  Page().worlds.resize(3);
  Page().worlds[0] = island3;  // as if island 1 cost stars of currencies 1 and 2 only
  StarsBarControlle::instance->AddStar(BigInteger(1));  // any change of stars rewrites the price
  EXPECT_THAT(Page().priceText->text, HasSubstr("<sprite=5>"));
  EXPECT_THAT(Page().priceText->text, HasSubstr("<sprite=6>"));
  EXPECT_THAT(Page().priceText->text, Not(HasSubstr("<sprite=4>")));
}

}  // namespace
