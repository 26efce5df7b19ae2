// The strip's upgrade face wears its own looks: the disabled one while the money is short, the
// pressed one while a finger holds it; the open face's pressed tint follows whether it can buy.
#include "engine/input/InputSystem.h"
#include "game/economy/MoneyController.h"
#include "game/machine/ButtonsTapVisual.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class UpgradeFaceLookTest : public testing_support::LevelSceneFixture {
 protected:
  void Press(engine::Vec2 at, engine::InputEventType type) {
    world->GetModule<engine::InputSystem>().Process({type, 0, engine::PointerKind::Mouse, at, micros_ += 80'000});
  }
  int64_t micros_ = 5'000'000;
};

TEST_F(UpgradeFaceLookTest, TheUpgradeFaceShowsItsDisabledAndPressedLooks) {
  StartLevel();
  Seconds(1);
  UpgradeButton& part = *UphgradeButtonsController::instance->upgradeButtons[0];
  ASSERT_TRUE(part.bought);
  MoneyController& wallet = *MoneyController::instance;
  wallet.WithdrawMoney(wallet.money);
  Seconds(1);
  EXPECT_EQ(part.buttImg->sprite, part.notActiveSprite) << "short of money: the disabled look";

  const engine::Vec2 at = CentreOf(*part.upgradeButt);
  Press(at, engine::InputEventType::PointerDown);
  Frames(1);
  EXPECT_EQ(part.buttImg->sprite, part.notActivePressedSprite) << "held: the pressed look";
  Press(at, engine::InputEventType::PointerUp);
  Frames(1);
  EXPECT_EQ(part.buttImg->sprite, part.notActiveSprite);

  wallet.AddMoney(part.currPrice * 10);
  Seconds(1);
  EXPECT_EQ(part.buttImg->sprite, part.activeSprite);

  UpgradeButton& closed = *UphgradeButtonsController::instance->upgradeButtons[2];
  ASSERT_FALSE(closed.bought);
  ASSERT_NE(closed.aBuyTint, nullptr);
  EXPECT_FALSE(closed.aBuyTint->enabled()) << "no pressed tint on a part that cannot be opened";
}

}  // namespace
