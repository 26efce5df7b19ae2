/*
 * Follows a part button from a closed state through buying and upgrading to its reload from the
 * save. StartLevel sets up the session and the screen; the tests then call Buy or UpgrateFromBar
 * on a part and look at what reached the star count, the online revenue table, the event list and
 * the store. Stars open parts, while coins only set how the upgrade face looks here, since
 * UpgrateFromBar takes its price as an argument and charges nothing. Tests that need saved stars
 * or money store them before StartLevel.
 */
#include "MachineScene.h"

#include <gmock/gmock.h>

namespace {
using machine_test::LevelTable;
using machine_test::S;
using ::testing::Pair;
using ::testing::ElementsAre;

class UpgradeButtonTest : public machine_test::MachineScene {
 protected:
  // Island 1 with two levels; level 1's parts cost 0, 2 and 5 stars and earn 10, 40, 150 coins.
  void StartLevel(int lvl, int buttons = 3, bool restart = false) {
    // The tables are listed by level, so lvl picks which of the two sets the parts' prices and
    // revenues.
    Session(1, lvl, {LevelTable({"0", "2", "5"}, {"10", "40", "150"}),
                     LevelTable({"0", "3", "7"}, {"1000", "4000", "15000"})},
            restart);
    BuildScreen(buttons);
  }
};

TEST_F(UpgradeButtonTest, NewGameOpensOnlyPartOneOfTheFirstLevel) {
  StartLevel(1);
  EXPECT_TRUE(Part(1).bought);
  EXPECT_EQ(Part(1).currLVL, 1);
  EXPECT_EQ(Part(1).currRevenue, 1000);
  EXPECT_EQ(Part(1).currPrice, 15000);
  EXPECT_FALSE(Part(1).buyButt->activeSelf());
  EXPECT_TRUE(Part(1).upgradeButt->activeSelf());
  EXPECT_EQ(Part(1).lvlText->text, "1");
  for (int n : {2, 3}) {
    EXPECT_FALSE(Part(n).bought) << n;
    EXPECT_EQ(Part(n).currLVL, 0) << n;
    // The default of -1 tells a level stored as 0 apart from a key that was not written.
    EXPECT_EQ(store_->GetInt("level_button_1_1UB" + std::to_string(n) + "lvl", -1), 0) << n;
    EXPECT_EQ(Part(n).lvlText->text, "") << n;
  }
  // A part at level 0 is worth its starting revenue, but nothing pays a closed part.
  EXPECT_EQ(Part(3).currRevenue, 15000);
  // The first price is fifteen times the starting revenue: 15000 * 15 = 225000.
  EXPECT_EQ(Part(3).startPrice.str, "225000");
}

TEST_F(UpgradeButtonTest, PartOneOfALaterLevelWaitsToBeOpened) {
  StartLevel(2);
  EXPECT_FALSE(Part(1).bought);
  EXPECT_TRUE(Part(1).buyButt->activeSelf());
}

TEST_F(UpgradeButtonTest, PartsOpenInOrderAndOnlyWithTheStarsShown) {
  StoreStars(10);
  StartLevel(1);
  // Ten stars would cover the price of 5, so what stops this purchase is that part 2 is still
  // closed.
  Part(3).Buy();
  EXPECT_FALSE(Part(3).bought);
  EXPECT_EQ(stars->currStars, 10);

  Part(2).Buy();
  EXPECT_TRUE(Part(2).bought);
  EXPECT_EQ(Part(2).currLVL, 1);
  EXPECT_EQ(stars->currStars, 8);
  EXPECT_EQ(store_->GetString("stars0"), "8");
  EXPECT_EQ(store_->GetInt("level_button_1_1upgradeBut2open"), 1);
  EXPECT_EQ(store_->GetInt("level_button_1_1UB2lvl"), 1);
  // The indexes count from 0: level 1 of the island, then part 2. Its 40 coins are held as 4000
  // hundredths.
  EXPECT_EQ(online->revenues.at(0).revValues.at(1), 4000);
  // Stops the test here if nothing was reported, since back() on an empty list is undefined.
  ASSERT_FALSE(events->events.empty());
  EXPECT_EQ(events->events.back().name, "upgrade_chain");
  EXPECT_THAT(events->events.back().parameters,
              ElementsAre(Pair("upgrade_block", "1B"), Pair("upgrade_level", "1"),
                          Pair("currency", "stars"), Pair("price", "2")));

  Part(2).Buy();  // already open: no second charge, no reset of its level
  EXPECT_EQ(stars->currStars, 8);

  Part(3).Buy();
  EXPECT_TRUE(Part(3).bought);
  EXPECT_EQ(stars->currStars, 3);
}

TEST_F(UpgradeButtonTest, StarsStillInFlightDoNotOpenAPart) {
  StartLevel(1);
  // Buy goes by the shown count, which is still 0, so the five stars already held do not help.
  // Adding two visible ones below meets the price of 2 exactly.
  stars->currStars = BigInteger(5);  // true count ahead of the shown one, as while icons fly
  Part(2).Buy();
  EXPECT_FALSE(Part(2).bought);
  stars->AddVisualStars(BigInteger(2));
  Part(2).Buy();
  EXPECT_TRUE(Part(2).bought);
}

TEST_F(UpgradeButtonTest, UpgradesRaiseLevelRevenueAndPriceAndReportThem) {
  StartLevel(1);
  // 307 is the price in whole coins: 15000 + 15750 = 30750 hundredths for levels 1 to 3. It is
  // passed on to the event as given.
  Part(1).UpgrateFromBar(2, BigInteger(307));
  EXPECT_EQ(Part(1).currLVL, 3);
  EXPECT_EQ(store_->GetInt("level_button_1_1UB1lvl"), 3);
  EXPECT_EQ(Part(1).currRevenue, Part(1).CalculateRevenue(3));
  // The price of the next step, from level 3 to 4.
  EXPECT_EQ(Part(1).currPrice, 16537);
  // The table holds what the upgrades added; the 1000 that part 1 earns from the start is not in
  // it.
  EXPECT_EQ(online->revenues.at(0).revValues.at(0), Part(1).currRevenue - 1000);
  EXPECT_THAT(events->events.back().parameters,
              ElementsAre(Pair("upgrade_block", "1A"), Pair("upgrade_level", "3"),
                          Pair("currency", "coins"), Pair("price", "307")));
  // One call that raised two levels made ten particles, so the number does not follow the levels.
  EXPECT_EQ(Part(1).buyParticleSpawner->madeCount(), 10u);

  // Without a price the upgrade is reported as "rv" with price 0, the form used for a rewarded
  // upgrade.
  Part(1).UpgrateFromBar(10);
  EXPECT_EQ(Part(1).currLVL, 13);
  EXPECT_THAT(events->events.back().parameters,
              ElementsAre(Pair("upgrade_block", "1A"), Pair("upgrade_level", "13"), Pair("currency", "rv"),
                          Pair("price", "0")));
  EXPECT_EQ(online->totalRevenue, Part(1).currRevenue - 1000);

  Part(2).UpgrateFromBar(5);  // closed: nothing happens
  EXPECT_EQ(Part(2).currLVL, 0);
}

TEST_F(UpgradeButtonTest, StoredPartsComeBackAndAReplayStartsOver) {
  StoreStars(10);
  StartLevel(1);
  Part(2).Buy();
  Part(2).UpgrateFromBar(4);
  // The old world is destroyed before the next is created; assigning directly would construct the
  // new one while the old still lived. The store is outside the world and keeps the save.
  world.reset();  // the next start of the level scene, on the same save
  world = std::make_unique<engine::World>();
  StartLevel(1);
  EXPECT_TRUE(Part(2).bought);
  // Buying gave level 1 and the upgrade four more.
  EXPECT_EQ(Part(2).currLVL, 5);
  EXPECT_EQ(Part(2).currRevenue, Part(2).CalculateRevenue(5));

  world.reset();
  world = std::make_unique<engine::World>();
  // The restart flag drops the saved progress of the level: part 2 closes again, and part 1
  // returns to its free level 1.
  StartLevel(1, 3, /*restart=*/true);
  EXPECT_FALSE(Part(2).bought);
  EXPECT_EQ(Part(2).currLVL, 0);
  EXPECT_TRUE(Part(1).bought);
  EXPECT_EQ(Part(1).currLVL, 1);
}

TEST_F(UpgradeButtonTest, DeleteDataClearsThePartInTheIslandsThreeLevelsOnly) {
  StartLevel(1);
  // The first number is the level and the second the island, so the last prefix is level 1 of
  // island 2 and has to survive.
  for (const char* prefix : {"level_button_1_1", "level_button_2_1", "level_button_3_1", "level_button_1_2"}) {
    store_->SetInt(std::string(prefix) + "upgradeBut2open", 1);
    store_->SetInt(std::string(prefix) + "UB2lvl", 7);
    store_->SetInt(std::string(prefix) + "UB2AdUp", 1);
  }
  Part(2).DeleteData();
  for (const char* prefix : {"level_button_1_1", "level_button_2_1", "level_button_3_1"}) {
    EXPECT_FALSE(store_->HasKey(std::string(prefix) + "upgradeBut2open")) << prefix;
    EXPECT_FALSE(store_->HasKey(std::string(prefix) + "UB2lvl")) << prefix;
    EXPECT_FALSE(store_->HasKey(std::string(prefix) + "UB2AdUp")) << prefix;
  }
  EXPECT_EQ(store_->GetInt("level_button_1_2UB2lvl"), 7);
}

TEST_F(UpgradeButtonTest, TextsCarryTheCurrencyIconsAndTheBoost) {
  StartLevel(2);  // 1000 coins of revenue: 100000 hundredths
  EXPECT_EQ(Part(1).buyPriceText->text, "Open") << "a part that costs nothing is opened, not bought for 0 stars";
  EXPECT_EQ(Part(2).buyPriceText->text, "<sprite=4>3");
  // 100000 / 3 = 33333, x 3 = 99999 hundredths: 999 coins.
  EXPECT_EQ(Part(1).buyPlusRevText->text, "+<sprite=0>999");
  // Setting the flag does not rewrite the label, so SetRevenueText is called. The doubled 199998
  // hundredths are 1999 coins, cut to 1,99K and not rounded up to 2K.
  boosts->x2Active = true;
  Part(1).SetRevenueText();
  EXPECT_EQ(Part(1).buyPlusRevText->text, "+<sprite=0>1,99K");
}

TEST_F(UpgradeButtonTest, StateRefreshShowsWhatTheButtonOffers) {
  StoreMoney("15000");
  StoreStars(1);
  StartLevel(1);
  struct Case {
    bool onCD;
    bool adUpgrade;
    std::string money;
    const engine::Sprite* look;
    const engine::Sprite* pressed;
    bool freeShown;
  };
  // The step costs 15000, so having exactly that is enough and 14999 is not. A cooldown gives the
  // inactive look despite the money, and a free upgrade overrides both the cooldown and an empty
  // wallet.
  for (const Case& c : {Case{false, false, "15000", S("active"), S("activePressed"), false},
                        Case{false, false, "14999", S("notActive"), S("notActivePressed"), false},
                        Case{true, false, "15000", S("notActive"), S("notActivePressed"), false},
                        Case{false, true, "0", S("ad"), S("adPressed"), true},
                        Case{true, true, "15000", S("ad"), S("adPressed"), true}}) {
    menu->onCD = c.onCD;
    menu->adUpgrade = c.adUpgrade;
    money->SetBalance(BigInteger::Parse(c.money));
    // The flags above are plain fields, so the button has to be told to look at them again.
    Part(1).CheckActive();
    EXPECT_EQ(Part(1).buttImg->sprite, c.look) << c.money << c.onCD << c.adUpgrade;
    EXPECT_EQ(Part(1).upgradeButtB->spriteState.pressedSprite, c.pressed) << "the upgrade face's own button";
    EXPECT_EQ(Part(1).freeObj->activeSelf(), c.freeShown);
    EXPECT_EQ(Part(1).barImg->sprite, S("bar"));
  }
  // Closed parts: openable only with the stars and the part before open.
  EXPECT_FALSE(Part(2).butt->interactable);  // 1 star of 2
  EXPECT_TRUE(Part(2).notEnCoinsBuyBg->activeSelf());
  EXPECT_EQ(Part(2).buyButtImg->sprite, S("nEn"));
  // Both counts are raised, the held one and the shown one, giving 1 + 5 = 6 stars: enough for
  // part 2 at 2 and for part 3 at 5.
  stars->currStars += BigInteger(5);  // held, and shown once their icons land
  stars->AddVisualStars(BigInteger(5));
  // CheckActive is not called here, so the change has to come from the button's own refresh.
  Frames(60);  // the periodic refresh
  EXPECT_TRUE(Part(2).butt->interactable);
  EXPECT_TRUE(Part(2).enCoinsBuyBg->activeSelf());
  EXPECT_EQ(Part(2).buyButtImg->sprite, S("en"));
  EXPECT_FALSE(Part(3).butt->interactable);  // stars enough, but part 2 is closed
}

TEST_F(UpgradeButtonTest, UpgradeFaceOpensThePartsMenu) {
  StartLevel(1);
  Part(1).EnableUpgradeMenu();
  EXPECT_EQ(menu->currUpgradeButton, &Part(1));
  EXPECT_TRUE(menu->menuActive);
}

}  // namespace
