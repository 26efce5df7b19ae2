// The map's islands: buying one with stars, an island whose levels are still to come, the
// away earnings its popup shows, and what play and replay tell the level scene.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Modal.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/SpentTime.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/navigation/LevelButton.h"
#include "game/navigation/LevelButtonsController.h"
#include "game/navigation/MapIslandBuilder.h"
#include "game/navigation/World.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds one island in an otherwise empty map scene, drives it through its popup, purchase, play
// and replay calls, and checks both the objects shown and the values left behind. The fixture
// makes the island's data, turns it into a World and runs one frame, after which a test calls the
// island or one of its level buttons directly. Results pass through shared state, namely the
// key-value store, the star count and CrossSceneData, so a test puts in the stars, times or flags
// it needs before the call that reads them.
class MapTest : public testing_support::WorldFixture {
 protected:
  // Only island 1 starts open; any other has to be bought for 3 stars. Without levels, economyData
  // stays empty, and that is what makes an island one whose levels are still to come.
  static MapIsland Island(int number, bool withLevels) {
    MapIsland island;
    island.worldNum = number;
    island.open = number == 1;
    island.price = BigInteger(3);
    island.priceCurrencyType = CurrencySettings::CurrencyType::First;
    island.currencyType = CurrencySettings::CurrencyType::Second;
    island.worldName = "world" + std::to_string(number);
    if (withLevels) island.economyData.resize(2, {{"0", "1"}, {"1", "4"}});
    return island;
  }
  World& Build(const MapIsland& island) {
    auto& content = scene().CreateObject("Content");
    World& built = MapIslandBuilder::Build(scene(), content, island, 0, {{0, -300}, {0, -600}});
    Frames(1);
    return built;
  }
  // Levels count from 1 as in the game's keys, so n - 1 is the index; at() throws on a level the
  // island lacks.
  static LevelButton& Level(World& world, int n) { return *world.levelButtonsController->levelButtons.at(n - 1); }
};

TEST_F(MapTest, AnIslandBoughtWithExactlyItsPriceOpensWithItsFirstLevel) {
  World& island = Build(Island(2, true));
  EXPECT_FALSE(island.isOpen);
  EXPECT_EQ(Level(island, 1).state, LevelButton::State::closed);
  EXPECT_FALSE(Level(island, 1).button->interactable) << "touches reach a locked island's buttons only when open";

  // Two of the three stars: the popup still shows, but its button is dead. Open() is then called
  // past the button, because it has to check the price by itself.
  StarsBarControlle::AddStars(0, BigInteger(2));
  island.TriggerPopup();
  EXPECT_TRUE(island.openPopup->activeSelf());
  EXPECT_FALSE(island.openButton->interactable);
  island.Open();  // one star short
  EXPECT_FALSE(island.isOpen);

  // 2 + 1 = 3 stars is exactly the price, so a check asking for more than the price would fail
  // here, and the balance ends at 3 - 3 = 0.
  StarsBarControlle::AddStars(0, BigInteger(1));
  island.TriggerPopup();  // hides
  island.TriggerPopup();  // shows again, with the new count
  EXPECT_TRUE(island.openButton->interactable);
  island.Open();
  EXPECT_TRUE(island.isOpen);
  EXPECT_EQ(StarsBarControlle::GetStarsCount(0), BigInteger(0));
  EXPECT_EQ(engine::Store().GetInt("world_2open", 0), 1);
  // This one purchase leaves the count at 2, not 1.
  EXPECT_EQ(engine::Store().GetInt("worldsBought", 0), 2);
  EXPECT_EQ(Level(island, 1).state, LevelButton::State::open);
  EXPECT_EQ(Level(island, 2).state, LevelButton::State::closed);
  EXPECT_TRUE(Level(island, 1).button->interactable);
  EXPECT_FALSE(island.closedObj->activeSelf());
}

TEST_F(MapTest, AnIslandWithoutLevelsStandsClosedAndSellsNothing) {
  // Ten stars are well above the price of 3, so a refusal can only come from the missing levels.
  StarsBarControlle::AddStars(0, BigInteger(10));
  World& island = Build(Island(3, false));
  EXPECT_TRUE(island.closedObj->activeSelf());
  EXPECT_TRUE(island.comingSoonObj->activeSelf());
  EXPECT_FALSE(island.lockBar->activeSelf());
  island.TriggerPopup();
  island.Open();
  island.Play();
  Frames(2);
  EXPECT_FALSE(island.isOpen);
  EXPECT_FALSE(island.openPopup->activeSelf());
  EXPECT_EQ(StarsBarControlle::GetStarsCount(0), BigInteger(10));
}

// With 1000 stored, each second away earns 50: one hour is 3600 * 50 = 180000. Five hours are cut
// to three, 10800 * 50 = 540000, and the boost doubles that to 1080000.
TEST_F(MapTest, AwayEarningsCountAtMostThreeHoursWithTheBoostAndPrestige) {
  engine::Store().SetString("2passive", "1000");
  struct Case {
    double hoursAway;
    int x2Active;
    std::string expected;
  };
  for (const Case& c : {Case{5, 0, "540000"}, Case{1, 0, "180000"}, Case{5, 1, "1080000"}, Case{0, 0, "0"}}) {
    engine::ManualWallClock clock;
    // The clock goes in before Reset, so the stored start time and the later reading come from the
    // same clock. It lives for one round of the loop only, hence the return to nullptr before the
    // round ends.
    engine::SetClock(&clock);
    SpentTime::Reset("2time");
    clock.AdvanceSeconds(c.hoursAway * 3600);
    engine::Store().SetInt("x2Active", c.x2Active);
    EXPECT_EQ(World::AwayEarnings(2).ToString(), c.expected) << c.hoursAway << " h";
    engine::SetClock(nullptr);
  }
  engine::Store().SetString("2passive", "not a number");
  EXPECT_EQ(World::AwayEarnings(2).ToString(), "0");
}

TEST_F(MapTest, TheIslandPopupCountsTheAwayEarningsUpFromNothing) {
  engine::ManualWallClock clock;
  engine::SetClock(&clock);
  engine::Store().SetString("1passive", "1000");
  SpentTime::Reset("1time");
  clock.AdvanceSeconds(3600);
  World& island = Build(Island(1, true));
  Level(island, 1).TriggerPopup();
  const std::string icon = "<sprite=" + std::to_string(CurrencySettings::GetCurrencyIdByType(island.currencyType)) + ">";
  // The expected text uses the same calculation as the popup, so this test covers the counting and
  // the format; the amounts are checked in the test above.
  const std::string full = icon + StringFormats::FormatBigInt(World::AwayEarnings(1), 3);
  // No frame has run since the popup opened, so the zero must be written by the opening itself.
  EXPECT_EQ(island.offlineEarnText->text, icon + "0");
  Frames(6);
  EXPECT_NE(island.offlineEarnText->text, full) << "still counting";
  Seconds(1);
  EXPECT_EQ(island.offlineEarnText->text, full);
  engine::SetClock(nullptr);
}

TEST_F(MapTest, ReplaySetsTheRestartFlagAndPlayDoesNot) {
  World& island = Build(Island(1, true));
  LevelButton& level = Level(island, 1);
  level.TriggerPopup();
  level.Play();
  EXPECT_FALSE(CrossSceneData::Current().restart);
  EXPECT_EQ(CrossSceneData::Current().levelKey, "level_button_1_1");
  EXPECT_EQ(CrossSceneData::Current().worldEconomyData.size(), 2u);
  EXPECT_EQ(engine::Store().GetInt("level_button_1_1continued", 0), 1);
  // Set by hand so that Replay has something to clear. The read below defaults to 1, so the key
  // must really be written as 0; removing it would not pass.
  engine::Store().SetInt("level_button_1_1finished", 1);
  level.Replay();
  EXPECT_TRUE(CrossSceneData::Current().restart);
  EXPECT_EQ(engine::Store().GetInt("level_button_1_1finished", 1), 0);
}

// Tapping a level opens one stack: the island popup, modal, with the level's card on it (the
// card's play the only one shown for an open level); closing it leaves nothing behind.
TEST_F(MapTest, ALevelsCardLiesOnTheModalIslandPopupAndClosesWithIt) {
  World& island = Build(Island(1, true));
  LevelButton& one = Level(island, 1);
  LevelButton& two = Level(island, 2);
  ASSERT_NE(island.popup->GetComponent<engine::Modal>(), nullptr);
  EXPECT_EQ(one.popupObj->GetComponent<engine::Modal>(), nullptr) << "the card shares the island popup's layer";

  one.TriggerPopup();
  Frames(1);
  EXPECT_TRUE(island.popup->activeSelf());
  EXPECT_TRUE(one.popupObj->activeInHierarchy());
  EXPECT_FALSE(island.playButt->activeSelf()) << "level 1 is open: its card's play is the way in";

  island.DisablePopup();
  // Closing is given a second to finish before the popup and its card are looked at.
  Seconds(1);
  EXPECT_FALSE(island.popup->activeSelf());
  EXPECT_FALSE(one.popupObj->activeSelf()) << "the card went with the island popup";

  two.TriggerPopup();  // still closed: the island popup's own play starts level 1
  Frames(1);
  EXPECT_TRUE(two.popupObj->activeInHierarchy());
  EXPECT_FALSE(one.popupObj->activeSelf());
  EXPECT_TRUE(island.playButt->activeSelf());
}

}  // namespace
