// The star upgrade panel and the star menu that holds it: levels bought with coins double the
// stars of a star ball, gem packs of stars, and the menu's countdowns and two-ball reward.
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/StarsCDMenuController.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarUpgradeBar.h"
#include "game/economy/StarsBarControlle.h"
#include "support/LevelSceneFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::EndsWith;

class StarUpgradeTest : public testing_support::LevelSceneFixture {
 protected:
  // The level, with its star menu open (its panels start when first shown).
  void Open() {
    StartLevel();
    menu = StarsCDMenuController::instance;
    panel = menu->upgradeBarsTransform->GetChild(0)->gameObject().GetComponent<StarUpgradeBar>();
    menu->EnableMenu();
    Seconds(0.5);
  }
  void Earn(const char* coins) { MoneyController::instance->AddMoney(BigInteger::Parse(coins) * 100); }
  StarsCDMenuController* menu = nullptr;
  StarUpgradeBar* panel = nullptr;
};

TEST_F(StarUpgradeTest, CoinUpgradesDoubleTheStarsOfAStarBallAt100TimesThePriceEach) {
  Open();
  EXPECT_THAT(panel->headerText->text, EndsWith(">1 per star ball"));
  EXPECT_EQ(panel->coinsPlusStarsText->text, "+1");
  EXPECT_THAT(panel->coinsPriceText->text, EndsWith("200K"));
  EXPECT_FALSE(panel->coinsButton->interactable);
  panel->BuyByCoins(true);  // a tap that comes anyway buys nothing on credit
  EXPECT_EQ(panel->currLvl, 1);

  const BigInteger start = MoneyController::instance->money;
  Earn("1000000000000");
  EXPECT_TRUE(panel->coinsButton->interactable);
  for (int i = 0; i < 3; ++i) panel->BuyByCoins(true);
  EXPECT_EQ(StarUpgradeBar::GetStarsPerBall(0), 8);
  EXPECT_THAT(panel->headerText->text, EndsWith(">8 per star ball"));
  EXPECT_EQ(panel->coinsPlusStarsText->text, "+8");
  EXPECT_THAT(panel->coinsPriceText->text, EndsWith("200B"));
  EXPECT_EQ(panel->currStartFromGems, 400);
  // 200 000 + 20 000 000 + 2 000 000 000 coins paid from the live wallet.
  EXPECT_EQ(MoneyController::instance->money, start + BigInteger::Parse("997979800000") * 100);
}

TEST_F(StarUpgradeTest, GemPacksAddStarsToThePanelsCurrency) {
  Open();
  GemsController& gems = *GemsController::instance;
  gems.gems = 99;
  gems.onGemsCountChange.Invoke();
  EXPECT_FALSE(panel->gemsButton->interactable);
  gems.gems = 250;
  gems.onGemsCountChange.Invoke();
  ASSERT_TRUE(panel->gemsButton->interactable);
  const BigInteger before = StarsBarControlle::instance->currStars;
  panel->BuyByGems();
  EXPECT_EQ(StarsBarControlle::instance->currStars, before + BigInteger(100));
  EXPECT_EQ(gems.gems, 150);

  StarUpgradeBar& other = *menu->upgradeBarsTransform->GetChild(1)->gameObject().GetComponent<StarUpgradeBar>();
  other.gameObject().SetActive(true);  // as the map's star menu shows every currency's panel
  Frames(1);
  other.BuyByGems();  // another island's stars: stored, the current count unchanged
  EXPECT_EQ(StarsBarControlle::GetStarsCount(1), 100);
  EXPECT_EQ(StarsBarControlle::instance->currStars, before + BigInteger(100));
}

TEST_F(StarUpgradeTest, TheMenuShowsTheCountdownsAndGrantsTwoBallsOncePerCooldown) {
  Open();
  ASSERT_TRUE(menu->menu->activeInHierarchy());
  EXPECT_TRUE(panel->gameObject().activeSelf()) << "the island's currency";
  struct Case {
    float seconds;
    const char* shown;
  };
  for (const Case c : {Case{45.7f, "45 sec"}, Case{75, "01:15"}, Case{0.4f, "now"}, Case{-3, "now"}}) {
    menu->SetCurrCDTimer(c.seconds);
    EXPECT_EQ(menu->currCDTimerText->text, c.shown);
  }
  menu->SetResetCDText(7000);
  EXPECT_EQ(menu->resetCDText->text, "01:56:40");

  EXPECT_TRUE(menu->button->interactable);
  GoldBallsController::instance->AdReset();
  EXPECT_EQ(GoldBallsController::instance->adBalls, 2);
  Seconds(1);
  EXPECT_FALSE(menu->menu->activeInHierarchy()) << "closed after the reward";
  EXPECT_FALSE(menu->button->interactable) << "its own cooldown runs";
}

}  // namespace
