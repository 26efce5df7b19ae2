// The forge on a level: buying levels with coins, the gems of the milestones, the production
// cycle paying out of the island's stock, and the fire items that pay when tapped.
#include "game/economy/CrossSceneData.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/levels/FireMecItem.h"
#include "game/levels/Forge.h"
#include "game/levels/ForgeController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/scene_helpers/ClickRaycast.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/SettingsController.h"
#include "support/LevelSceneFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {
using ::testing::HasSubstr;

class ForgeTest : public testing_support::LevelSceneFixture {
 protected:
  Forge& forge() { return *Forge::instance; }
  MoneyController& wallet() { return *MoneyController::instance; }
  void SetMoney(const BigInteger& amount) {
    wallet().WithdrawMoney(wallet().money);
    wallet().AddMoney(amount);
  }
};

TEST_F(ForgeTest, APurchaseRaisesTheStoredLevelTakesItsPriceAndGivesTheMilestoneGems) {
  store_->SetInt("meadowForgelvl", 5);
  StartLevel(1, 1);
  EXPECT_EQ(forge().currLVL, 5);
  forge().EnableMenu();
  forge().ChangeMul(1);  // ten levels: 5 -> 15 passes the gem of level 10
  const BigInteger price = forge().CalculateSumPriceFromToLevel(5, 15);
  EXPECT_EQ(forge().currPrice, price);
  EXPECT_EQ(forge().plusGems, 1);
  EXPECT_FALSE(forge().upgradeButton->interactable);
  SetMoney(price + 7);
  EXPECT_TRUE(forge().upgradeButton->interactable);
  const int gems = GemsController::instance->gems;
  forge().Upgrade();
  EXPECT_EQ(forge().currLVL, 15);
  EXPECT_EQ(store_->GetInt("meadowForgelvl"), 15);
  EXPECT_EQ(wallet().money, BigInteger(7));
  EXPECT_EQ(GemsController::instance->gems, gems + 1);
  EXPECT_EQ(forge().currCapacity, forge().CalculateRevenue(15));
  EXPECT_EQ(forge().headerText->text, "FORGE LVL 15");
  EXPECT_EQ(forge().boostText->text, "Boost Lvl 25");
  EXPECT_EQ(TreckEventsController::instance->events.back().name, "upgrade_forge");
  forge().Upgrade();  // 7 hundredths buy nothing more
  EXPECT_EQ(forge().currLVL, 15);
}

TEST_F(ForgeTest, TheLargestPurchaseNeedsMoreThanOneLevelsPriceAndFollowsTheWallet) {
  StartLevel(1, 1);
  forge().EnableMenu();
  const BigInteger one = forge().CalculateSumPriceFromToLevel(1, 2);
  SetMoney(one);
  EXPECT_TRUE(forge().upgradeButton->interactable);  // one level, exactly affordable
  forge().ChangeMul(Forge::kMaxMul);
  EXPECT_EQ(forge().plusLvl, 0);
  EXPECT_FALSE(forge().enoughMoney);
  EXPECT_EQ(forge().upgradeButtonImg->sprite, forge().aNormalButtonSprite);  // one level is still within reach
  SetMoney(forge().CalculateSumPriceFromToLevel(1, 4) + 1);  // the preview follows the wallet
  EXPECT_EQ(forge().plusLvl, 3);
  forge().Upgrade();
  EXPECT_EQ(forge().currLVL, 4);
}

TEST_F(ForgeTest, ACyclePaysAtMostTheIncomeFigureTimesTheBoostsAndTheStockSurvivesARestart) {
  StartLevel(1, 1);
  auto& production = *ForgeController::instance;
  production.iterationSeconds = 1;
  const BigInteger perCycle = production.CycleCapacity();
  ASSERT_GT(perCycle, BigInteger(0));
  production.AddOre(perCycle * 2 - 1);  // two cycles' worth, less one hundredth
  EXPECT_EQ(store_->GetString("meadowForgeCapacity"), (perCycle * 2 - 1).ToString());
  const BigInteger before = wallet().money;
  Seconds(1.05);
  EXPECT_EQ(wallet().money - before, perCycle);
  EXPECT_EQ(store_->GetString("meadowForgeCapacity"), (perCycle - 1).ToString());

  StartLevel(1, 1);  // the scene again: the stock is read back, the cycle's progress carries on
  EXPECT_EQ(ForgeController::instance->currCapacity, perCycle - 1);
  ForgeController::instance->iterationSeconds = 1;
  const BigInteger again = wallet().money;
  Seconds(2.1);
  EXPECT_EQ(wallet().money - again, perCycle - 1);  // what was left, then nothing from an empty stock
  EXPECT_EQ(ForgeController::instance->currCapacity, BigInteger(0));
}

TEST_F(ForgeTest, TheRunningCycleBelongsToTheIslandAndTheWorldThatPlayIt) {
  auto runFor = [this](double seconds) {
    ForgeController::instance->iterationSeconds = 10;
    Seconds(seconds);
    return ForgeController::instance->currProgress();
  };
  auto reloadLevel = [this] {
    world->LoadSceneNow(GameScenes::kLevelScene);
    Frames(2);
  };
  StartLevel(1, 1);
  const float progress = runFor(4);
  ASSERT_GT(progress, 0.3f);
  reloadLevel();  // the level scene again: the island's forge goes on with its cycle
  EXPECT_NEAR(ForgeController::instance->currProgress(), progress, 0.02f);
  runFor(2);
  StartLevel(4, 1);  // another island's forge runs its own
  ASSERT_EQ(CrossSceneData::Current().world, 4);
  ASSERT_NE(DummyBallsSpawner::instance, nullptr) << "the dummy island's level plays";
  EXPECT_LT(ForgeController::instance->currProgress(), 0.02f);
  StartLevel(1, 1);
  ASSERT_EQ(CrossSceneData::Current().world, 1);
  EXPECT_LT(ForgeController::instance->currProgress(), 0.02f);
  runFor(4);
  SettingsController::instance->Home();  // after the map it starts afresh
  Frames(2);
  StartLevel(1, 1);
  EXPECT_LT(ForgeController::instance->currProgress(), 0.02f);
  runFor(4);
  world.reset();  // a second world in the same process inherits nothing
  world = std::make_unique<engine::World>();
  StartLevel(1, 1);
  EXPECT_LT(ForgeController::instance->currProgress(), 0.02f);
}

TEST_F(ForgeTest, ABrokenStoredStockStartsEmptyWithOneLogLine) {
  store_->SetString("meadowForgeCapacity", "lots");
  StartLevel(1, 1);
  EXPECT_EQ(ForgeController::instance->currCapacity, BigInteger(0));
  EXPECT_THAT(logLines, testing::Contains(HasSubstr("meadowForgeCapacity")));
}

TEST_F(ForgeTest, ATappedBurningItemPaysFiveTimesTheLastPartsRevenueOnce) {
  StartLevel(1, 1);
  FireMecItem* found = scene().FindObjectOfType<FireMecItem>(true);
  ASSERT_NE(found, nullptr);  // some parts carry fire items
  FireMecItem& item = *found;
  item.transform().parent()->gameObject().SetActive(true);  // as if its part were open
  Frames(1);
  auto& strip = *UphgradeButtonsController::instance;
  const BigInteger before = wallet().money;
  const engine::Vec3 at = item.transform().position();
  ClickRaycast::instance->RaycastBallBonus(at + engine::Vec3{0, 0, -20}, {0, 0, 1}, true);
  EXPECT_EQ(wallet().money, before);  // not burning: nothing
  item.isOnFire = true;
  ClickRaycast::instance->RaycastBallBonus(at + engine::Vec3{0, 0, -20}, {0, 0, 1}, false);
  EXPECT_TRUE(item.isOnFire);  // only a real tap puts it out
  ClickRaycast::instance->RaycastBallBonus(at + engine::Vec3{0, 0, -20}, {0, 0, 1}, true);
  EXPECT_FALSE(item.isOnFire);
  EXPECT_EQ(wallet().money - before, strip.GetLastOpen()->GetRevenue() * 5);
}

}  // namespace
