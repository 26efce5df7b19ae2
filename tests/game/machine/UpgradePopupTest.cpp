// The part upgrade popup as the level screen builds it: opened from a part's upgrade face,
// through the menu queue, and closed by its hide sequence.
#include "engine/ui/Button.h"
#include "game/ui/DropUIItem.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/machine/MecUpgradeController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class UpgradePopupTest : public testing_support::LevelSceneFixture {
 protected:
  // Calls Click on the component directly, so no pointer position or hit test takes part; the
  // object must carry a Button.
  static void Tap(engine::GameObject& object) { object.GetComponent<engine::Button>()->Click(); }
  // Looks at direct children only and returns the first match. A missing name throws, which gtest
  // reports as a failure with that name in it.
  static engine::GameObject& ChildNamed(engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children()) {
      if (child->gameObject().name() == name) return child->gameObject();
    }
    throw std::runtime_error("no child " + name);
  }
};

TEST_F(UpgradePopupTest, APartsUpgradeFaceOpensItsPopupAndCloseHidesIt) {
  StartLevel();
  MecUpgradeController& upgrade = *MecUpgradeController::instance;
  UpgradeButton& part = *UphgradeButtonsController::instance->upgradeButtons.front();
  Tap(*part.upgradeButt);
  Frames(1);  // the menu queue shows it
  ASSERT_TRUE(upgrade.menu->activeInHierarchy());
  EXPECT_EQ(upgrade.currUpgradeButton, &part);
  EXPECT_EQ(upgrade.headerText->text, "UPGRADE LVL 1");
  EXPECT_EQ(upgrade.boostText->text, "Boost Lvl 50");

  Tap(upgrade.buttonsTransforms[2]->gameObject());
  Frames(1);
  EXPECT_EQ(upgrade.plusLvl, 50);
  EXPECT_EQ(upgrade.selectorTransform->position(), upgrade.buttonsTransforms[2]->position());

  Tap(ChildNamed(*upgrade.menu, "Close"));
  // The flag and the trigger change within the tap itself. The object goes inactive through the
  // hide sequence, so that is checked after half a second.
  EXPECT_FALSE(upgrade.menuActive);
  EXPECT_EQ(upgrade.menuAnims->RecentTriggers().back(), "hide");
  Seconds(0.5);
  EXPECT_FALSE(upgrade.menu->activeSelf());
}

TEST_F(UpgradePopupTest, TheGemsOfAStepFlyToTheGemsLabelOnFiftyIconsAtMost) {
  StartLevel();
  MecUpgradeController& upgrade = *MecUpgradeController::instance;
  UpgradeButton& part = *UphgradeButtonsController::instance->upgradeButtons.front();
  GemsController& gems = *GemsController::instance;
  // Enough for 1750 levels: five rounds of marks, 12 gems each.
  MoneyController::instance->SetBalance(part.CalculateSumPriceFromToLevel(1, 1751) + 1);
  Tap(*part.upgradeButt);
  Frames(1);
  upgrade.ChangeMul(3);
  ASSERT_EQ(upgrade.plusLvl, 1750);
  ASSERT_EQ(upgrade.plusGems, 60);
  // Two counts are kept apart: gems must rise by 60 within Upgrade, while gemsToDisplay has to
  // stay put until the icons have landed.
  const int owned = gems.gems;
  const int shown = gems.gemsToDisplay;
  upgrade.Upgrade();
  EXPECT_EQ(part.currLVL, 1751);
  EXPECT_EQ(gems.gems, owned + 60);
  EXPECT_EQ(gems.gemsToDisplay, shown);
  int icons = 0;
  BigInteger carried(0);
  // The icons hang beside flyGem under the same parent. Siblings without a DropUIItem and inactive
  // ones are skipped. With 60 gems on 50 icons some must carry more than one, so the counts are
  // summed as well as the icons.
  for (const engine::Transform* child : upgrade.flyGem->transform().parent()->children()) {
    const auto* icon = child->gameObject().GetComponent<DropUIItem>();
    if (!icon || !child->gameObject().activeSelf()) continue;
    ++icons;
    carried += icon->collectCount;
  }
  EXPECT_EQ(icons, 50);
  EXPECT_EQ(carried, 60);
  Tap(ChildNamed(*upgrade.menu, "Close"));  // the icons fly on with the popup closed
  Seconds(3);
  EXPECT_EQ(gems.gemsToDisplay, shown + 60);
}

}  // namespace
