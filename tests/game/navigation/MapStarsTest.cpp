// The map's star menu: a gem pack bought there goes to its currency's stars at once and flies
// to its row in icons whose counts add up to the pack, the row counting up as they land.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/economy/StarUpgradeBar.h"
#include "game/economy/StarsBarControlle.h"
#include "game/navigation/LevelMenuStarsController.h"
#include "game/navigation/MapSceneBuilder.h"
#include "game/navigation/MapStarsMenu.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MapStarsTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    store_->SetInt("gems", 250);
    store_->SetString("stars2", "5");
    MapSceneBuilder::Build(scene());
    Frames(2);
    rows = LevelMenuStarsController::instance;
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(MapStarsMenu::instance, nullptr);
  }
  // The icons in the air now, and what they carry.
  std::pair<int, BigInteger> InFlight() {
    std::vector<DropUIItem*> icons;
    for (engine::Transform* root : scene().roots()) root->gameObject().GetComponentsInChildren(icons);
    std::pair<int, BigInteger> out{0, BigInteger(0)};
    for (DropUIItem* icon : icons) {
      if (icon->type != DropUIItem::Type::MainMenuStar) continue;
      ++out.first;
      out.second += icon->collectCount;
    }
    return out;
  }
  LevelMenuStarsController* rows = nullptr;
};

TEST_F(MapStarsTest, AGemPackBoughtOnTheMapFliesToItsRowAndTheRowCountsUpToTheTotal) {
  EXPECT_EQ(rows->starBars[2].countText->text, "5");
  MapStarsMenu::instance->EnableMenu();
  engine::GameObject* panelObject = scene().Find("Currency2");
  ASSERT_NE(panelObject, nullptr);
  auto* panel = panelObject->GetComponent<StarUpgradeBar>();
  ASSERT_TRUE(panel->fromMainMenu);
  Frames(1);
  ASSERT_TRUE(panel->gemsButton->interactable);
  panel->gemsButton->onClick.Invoke();
  EXPECT_EQ(StarsBarControlle::GetStarsCount(2), BigInteger(105)) << "stored at once";
  EXPECT_EQ(store_->GetInt("gems"), 150);
  const auto [icons, carried] = InFlight();
  EXPECT_EQ(icons, LevelMenuStarsController::kMaxIcons);
  EXPECT_EQ(carried, BigInteger(100));
  EXPECT_EQ(rows->starBars[2].countText->text, "5") << "the row waits for its icons";
  Seconds(4);
  EXPECT_EQ(rows->starBars[2].countText->text, "105");
  EXPECT_EQ(InFlight().first, 0);

  rows->AddStars(1, BigInteger(7));
  EXPECT_EQ(InFlight().first, 7) << "seven stars, seven icons of one";
  EXPECT_EQ(InFlight().second, BigInteger(7));
  Seconds(4);
  EXPECT_EQ(rows->starBars[1].countText->text, "7");
}

}  // namespace
