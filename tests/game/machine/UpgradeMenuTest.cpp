/*
 * Drives the upgrade popup: what a chosen step costs and adds, what a paid upgrade changes, how
 * the thirty-second cooldown runs, and when a free upgrade takes over. OpenAt puts part 1 at a
 * level, fills the wallet and opens the popup on a step; menu->Upgrade or AdUpgrade then acts as
 * the tap. Time comes from a manual clock that moves when PassSeconds or Reopen advances it, and
 * the menu notices the change on the next frame. Reopen builds a new world over the same store,
 * which shows what outlives a restart.
 */
#include "MachineScene.h"

#include "engine/time/WallClock.h"
#include "game/economy/GemsController.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OfflineEarningController.h"
#include "game/services/AdsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
using machine_test::LevelTable;

// Used for expected labels, so the checks cover the amounts and the icons around them, not the
// number format itself.
std::string Coins(const BigInteger& hundredths) { return StringFormats::FormatBigInt(hundredths, 3); }

// Level 1 of island 1: part 1 earns 10 coins at level 1, so its first step costs 15000.
class UpgradeMenuTest : public machine_test::MachineScene {
 protected:
  UpgradeMenuTest() { engine::SetClock(&clock); }
  // The clock is a member and dies before the base fixture does, so the engine must let go of its
  // pointer here.
  ~UpgradeMenuTest() override { engine::SetClock(nullptr); }

  void StartLevel() {
    Session(1, 1, {LevelTable({"0", "2", "5"}, {"10", "40", "150"})});
    BuildScreen(3);
    offline = &scene().CreateObject("offline").AddComponent<OfflineEarningController>();
    // The expected texts use 33 / 100, the whole percent of this share.
    offline->percFromOnlineRev = 0.333f;
    gems = &scene().CreateObject("gems").AddComponent<GemsController>();
    Frames(1);
    ShowPopupTexts();
  }
  // The popup's labels and buttons, as the level screen gives them.
  void ShowPopupTexts() {
    // Labels are made after the screen has started, so a test reads their text after opening the
    // popup, which fills them in.
    for (engine::Text** label : {&menu->headerText, &menu->boostText, &menu->gemsText, &menu->priceText,
                                 &menu->xLevelText, &menu->plusIncomeText, &menu->currPassiveText,
                                 &menu->plusPassiveText})
      *label = &scene().CreateObject("label").AddComponent<engine::Text>();
    menu->upgradeButtObj = &scene().CreateObject("pay");
    menu->adsUpgradeButt = &scene().CreateObject("free");
    menu->CheckAdUpgrade(0);
  }
  // Part 1 at `level`, its popup open on `step`, with `hundredths` in the wallet.
  void OpenAt(int level, int step, const BigInteger& hundredths) {
    // Raises the part by the difference without charging for it. The part cannot be lowered this
    // way, so a test that calls OpenAt repeatedly lists its levels in ascending order.
    Part(1).UpgrateFromBar(level - Part(1).currLVL);
    money->SetBalance(hundredths);
    menu->EnableMenu(Part(1));
    // Steps 0, 1 and 2 mean 1, 10 and 50 levels, and step 3 as many as the money allows. Chosen
    // last, because the preview depends on the part and the balance.
    menu->ChangeMul(step);
  }
  BigInteger Sum(int from, int to) { return Part(1).CalculateSumPriceFromToLevel(from, to); }
  void PassSeconds(double seconds) {
    clock.AdvanceSeconds(seconds);
    Frames(1);
  }
  // Closes the game and opens it again `seconds` later on the same save.
  void Reopen(double seconds) {
    // The old world goes first so that two never live at once, and StartLevel then replaces the
    // pointers that its end left stale.
    world.reset();
    clock.AdvanceSeconds(seconds);
    world = std::make_unique<engine::World>();
    StartLevel();
  }

  engine::ManualWallClock clock;
  OfflineEarningController* offline = nullptr;
  GemsController* gems = nullptr;
};

TEST_F(UpgradeMenuTest, EachStepPreviewsItsPriceAndWhatItAdds) {
  StartLevel();
  const int level = 5;
  // The extra hundredth matters: levels count while their total is below the money, so the bare
  // sum would give six.
  const BigInteger wallet = Sum(level, level + 7) + 1;  // seven levels, not eight
  OpenAt(level, 0, wallet);
  const BigInteger revenue = Part(1).GetRevenue();
  struct Case {
    int step;
    int levels;
    bool payable;
  };
  for (const Case c : {Case{0, 1, true}, Case{1, 10, false}, Case{2, 50, false}, Case{3, 7, true}}) {
    menu->ChangeMul(c.step);
    // Revenue is paid per three seconds and the popup shows it per second, hence the division by
    // 3. The passive share is taken after that division, because each whole-number division cuts
    // its remainder and the order changes the result.
    const BigInteger gain = Part(1).CalculateRevenue(level + c.levels) - revenue;
    EXPECT_EQ(menu->plusLvl, c.levels) << c.step;
    EXPECT_EQ(menu->currPrice, Sum(level, level + c.levels)) << c.step;
    EXPECT_EQ(menu->enoughMoney, c.payable) << c.step;
    EXPECT_EQ(menu->priceText->text, "<sprite=0>" + Coins(menu->currPrice)) << c.step;
    EXPECT_EQ(menu->plusIncomeText->text, "+" + Coins(gain / 3) + "/s") << c.step;
    EXPECT_EQ(menu->plusPassiveText->text, "+" + Coins(gain / 3 * 33 / 100) + "/s") << c.step;
    // The label of the last step keeps showing the affordable count whichever step is selected.
    EXPECT_EQ(menu->xLevelText->text, "x7") << c.step;
  }
  EXPECT_EQ(menu->currPassiveText->text, Coins(revenue / 3 * 33 / 100) + "/s");
}

TEST_F(UpgradeMenuTest, AffordableLevelsCountWhileTheTotalStaysBelowTheMoney) {
  StartLevel();
  struct Case {
    const char* wallet;
    int levels;
    const char* total;
  };
  // 15000 + 15750 = 30750; a third level would make 47287.
  for (const Case c : {Case{"40000", 2, "30750"}, Case{"30750", 1, "15000"}, Case{"0", 1, "15000"}}) {
    // With 30750 the second total equals the money and does not count, leaving one level for
    // 15000. An empty wallet still gets one level, so the popup has a price to show.
    OpenAt(1, 3, BigInteger::Parse(c.wallet));
    BigInteger total;
    EXPECT_EQ(menu->GetMaxLevel(total), c.levels) << c.wallet;
    EXPECT_EQ(total, BigInteger::Parse(c.total)) << c.wallet;
    EXPECT_EQ(menu->GetMaxLevel(), c.levels) << c.wallet;
  }
}

TEST_F(UpgradeMenuTest, ThePopupShowsTheMarksAheadOfThePart) {
  StartLevel();
  struct Case {
    int level;
    int step;
    int gems;
    const char* gemsText;
    const char* header;
    const char* boost;
  };
  // plusGems counts marks within the chosen step, while gemsText shows what the next mark gives.
  // From 49 one level reaches 50, so both are 1; from 160 the step gains nothing, but mark 200
  // gives 2. From 340 ten levels reach 350 and its 3 gems.
  for (const Case c : {Case{12, 0, 0, "+1", "UPGRADE LVL 12", "Boost Lvl 50"},
                       Case{49, 0, 1, "+1", "UPGRADE LVL 49", "Boost Lvl 50"},
                       Case{160, 0, 0, "+2", "UPGRADE LVL 160", "Boost Lvl 200"},
                       Case{320, 0, 0, "+3", "UPGRADE LVL 320", "Boost Lvl 350"},
                       Case{340, 1, 3, "+3", "UPGRADE LVL 340", "Boost Lvl 350"},
                       Case{360, 0, 0, "+1", "UPGRADE LVL 360", "Boost Lvl 400"}}) {
    OpenAt(c.level, c.step, BigInteger(0));
    EXPECT_EQ(menu->plusGems, c.gems) << c.level;
    EXPECT_EQ(menu->gemsText->text, c.gemsText) << c.level;
    EXPECT_EQ(menu->headerText->text, c.header) << c.level;
    EXPECT_EQ(menu->boostText->text, c.boost) << c.level;
  }
  // The reward repeats every 350 levels: marks 50 to 150 give 1, 200 to 300 give 2 and 350 gives
  // 3, so 750 counts like 50. Level 0 and levels between marks give nothing.
  for (const auto& [level, gemsAtLevel] : {std::pair{50, 1}, {150, 1}, {200, 2}, {300, 2}, {350, 3},
                                           {700, 3}, {750, 1}, {0, 0}, {375, 0}})
    EXPECT_EQ(MecUpgradeController::GetGemsCount(level), gemsAtLevel) << level;
}

TEST_F(UpgradeMenuTest, APaidUpgradeBuysTheStepAndBlocksTheNextForThirtySeconds) {
  StartLevel();
  const BigInteger price = Sum(49, 50);
  OpenAt(49, 0, price + 500);
  const int gemsBefore = gems->gems;
  menu->Upgrade();
  EXPECT_EQ(Part(1).currLVL, 50);
  EXPECT_EQ(money->money, 500);
  EXPECT_EQ(gems->gems, gemsBefore + 1);  // level 50 is a mark
  // The event carries whole coins, so the price in hundredths is divided by 100.
  EXPECT_EQ(events->events.back().parameters.back().second, (price / 100).ToString());
  EXPECT_TRUE(menu->onCD);
  EXPECT_EQ(store_->GetFloat("cdTimer11"), 30.0f);
  EXPECT_TRUE(store_->HasKey("ucd11"));

  // Enough for two more levels, so the refusal below can come from the cooldown alone.
  money->SetBalance(Sum(50, 52));
  menu->Upgrade();  // blocked: every part of the level waits
  EXPECT_EQ(Part(1).currLVL, 50);
  EXPECT_FALSE(menu->enoughMoney);
  PassSeconds(29);
  EXPECT_TRUE(menu->onCD);
  // Exactly thirty seconds have passed, and the cooldown ends at that moment and not after it.
  PassSeconds(1);
  EXPECT_FALSE(menu->onCD);
  menu->Upgrade();
  EXPECT_EQ(Part(1).currLVL, 51);
}

TEST_F(UpgradeMenuTest, APaidUpgradePaysThePriceOfThePartsLevelAtTheTap) {
  StartLevel();
  // The balance covers levels 20 to 40, so the step from 30 to 31 is affordable even though it
  // costs more than the price on show.
  OpenAt(20, 0, Sum(20, 40));
  strip->UpgradeAll(10);  // a reward raises the part while the popup shows the old price
  const BigInteger before = money->money;
  menu->Upgrade();
  EXPECT_EQ(Part(1).currLVL, 31);
  // Had the tap used the price on show, the wallet would have lost Sum(20, 21) instead.
  EXPECT_EQ(money->money, before - Sum(30, 31));
}

TEST_F(UpgradeMenuTest, AStepWithoutAPriceIsNeverPayable) {
  // A part whose table gives no revenue also has no price: "as many as affordable" must not
  // count forever, and nothing may be bought for nothing.
  Session(1, 1, {LevelTable({"0"}, {"0"})});
  // StartLevel is not used because its table has prices; the popup labels, offline earnings and
  // gems are therefore not set up by this test.
  BuildScreen(1);
  OpenAt(1, 3, BigInteger(1000));
  EXPECT_EQ(menu->plusLvl, 1);
  EXPECT_EQ(menu->currPrice, 0);
  // 1000 is more than a price of 0, so comparing amounts would call this payable; a zero price has
  // to be refused on its own.
  EXPECT_FALSE(menu->enoughMoney);
  menu->Upgrade();
  EXPECT_EQ(Part(1).currLVL, 1);
}

TEST_F(UpgradeMenuTest, TheCooldownNeverOutlastsItsLength) {
  struct Case {
    const char* what;
    void (*disturb)(engine::ManualWallClock&, engine::KeyValueStore&);
    long logLines;  // about the stored moment
  };
  // With the clock an hour back, plain subtraction would leave 30 + 3600 = 3630 seconds. The two
  // cases share one level and each pays for an upgrade, which stays below the three that bring up
  // the free one.
  const Case cases[] = {
      {"clock set back an hour", [](engine::ManualWallClock& c, engine::KeyValueStore&) { c.AdvanceSeconds(-3600); }, 0},
      {"stored moment unreadable", [](engine::ManualWallClock&, engine::KeyValueStore& s) { s.SetString("ucd11", "soon"); }, 1},
  };
  StartLevel();
  for (const Case& c : cases) {
    // Cleared per case, so the count below covers this disturbance alone.
    logLines.clear();
    OpenAt(Part(1).currLVL, 0, Sum(Part(1).currLVL, Part(1).currLVL + 1));
    menu->Upgrade();
    ASSERT_TRUE(menu->onCD) << c.what;
    c.disturb(clock, *store_);
    // No time passes, but the frame lets the menu meet the changed clock or save.
    PassSeconds(0);
    EXPECT_LE(menu->cdTimer, 30) << c.what;
    // 29.9 and then 0.2 seconds place the end of the cooldown between the two checks, leaving room
    // for rounding.
    PassSeconds(29.9);
    EXPECT_TRUE(menu->onCD) << c.what;
    PassSeconds(0.2);
    EXPECT_FALSE(menu->onCD) << c.what;
    EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& l) { return l.find("ucd11") != l.npos; }),
              c.logLines)
        << c.what;
  }
}

TEST_F(UpgradeMenuTest, AStoredCooldownLongerThanItsLengthWaitsTheLengthOnly) {
  store_->SetFloat("cdTimer11", 3600);  // a damaged save, or a longer cooldown of an older version
  StartLevel();
  EXPECT_TRUE(menu->onCD);
  EXPECT_EQ(menu->cdTimer, 30);
}

struct ClosedCase {
  double closedFor;
  bool stillCooling;
  double left;
};

class UpgradeCooldownTest : public UpgradeMenuTest, public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(UpgradeCooldownTest, TheCooldownRunsOnWhileTheGameIsClosed) {
  StartLevel();
  // The wallet holds exactly the price, which is enough to pay, although counting affordable
  // levels needs more than the total.
  OpenAt(1, 0, Sum(1, 2));
  menu->Upgrade();
  PassSeconds(20);
  Reopen(GetParam().closedFor);
  EXPECT_EQ(menu->onCD, GetParam().stillCooling);
  EXPECT_NEAR(menu->cdTimer, GetParam().left, 1e-3);
}

// Twenty of the thirty seconds pass before closing. Fifteen more leave 30 - 20 - 15 = -5, which is
// not raised to 0, and five more leave 5.
INSTANTIATE_TEST_SUITE_P(Closed, UpgradeCooldownTest,
                         ::testing::Values(ClosedCase{15, false, -5}, ClosedCase{5, true, 5}));

TEST_F(UpgradeMenuTest, ThreePaidUpgradesGiveWayToAFreeUpgradeOfEveryOpenPart) {
  // Exactly the price of part 2, which gives the free upgrade a second open part to raise.
  StoreStars(2);
  StartLevel();
  Part(2).Buy();
  for (int upgrade = 1; upgrade <= 3; ++upgrade) {
    EXPECT_FALSE(menu->adUpgrade) << upgrade;
    EXPECT_TRUE(menu->upgradeButtObj->activeSelf()) << upgrade;
    OpenAt(Part(1).currLVL, 0, Sum(Part(1).currLVL, Part(1).currLVL + 1));
    menu->Upgrade();
    // One second past the cooldown, or the next paid upgrade would be refused.
    PassSeconds(31);
  }
  EXPECT_TRUE(menu->adUpgrade);
  EXPECT_EQ(store_->GetInt("upgradesCount_1_1"), 3);
  EXPECT_FALSE(menu->upgradeButtObj->activeSelf());
  EXPECT_TRUE(menu->adsUpgradeButt->activeSelf());

  Reopen(60);
  EXPECT_TRUE(menu->adUpgrade);  // waits for the free upgrade across restarts
  scene().CreateObject("ads").AddComponent<AdsController>();
  // Level 45 lets the ten free levels pass mark 50 without landing on it. The gems are read after
  // this raise, so only the free upgrade counts in the difference.
  Part(1).UpgrateFromBar(45 - Part(1).currLVL);
  const int gemsBefore = gems->gems;
  menu->EnableMenu(Part(1));
  menu->AdUpgrade();
  EXPECT_EQ(Part(1).currLVL, 55);
  EXPECT_EQ(Part(2).currLVL, 11);
  EXPECT_EQ(Part(3).currLVL, 0);  // closed
  EXPECT_EQ(gems->gems, gemsBefore + 1);  // part 1 passed level 50 on its way up
  EXPECT_FALSE(menu->adUpgrade);
  // The count starts again from 0, so paid upgrades are offered once more, but the free one has
  // started a cooldown as well.
  EXPECT_EQ(store_->GetInt("upgradesCount_1_1"), 0);
  EXPECT_TRUE(menu->upgradeButtObj->activeSelf());
  EXPECT_FALSE(menu->adsUpgradeButt->activeSelf());
  EXPECT_TRUE(menu->onCD);
}

}  // namespace
