// The top bar's and the screen's openers against their own popups: a double tap, or a tap while
// the popup is up, leaves one popup that one close takes away.
#include "game/bonuses/StarsCDMenuController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/SettingsController.h"
#include "game/ui/ShopController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Opener {
  const char* name;
  const char* button;  // the opener's object
  std::function<engine::GameObject*()> popup;
  friend void PrintTo(const Opener& opener, std::ostream* out) { *out << opener.name; }
};

class PopupOpenersTest : public testing_support::LevelSceneFixture, public testing::WithParamInterface<Opener> {};

TEST_P(PopupOpenersTest, ADoubleTapOpensOnePopupThatOneCloseTakesAway) {
  StartLevel();
  Seconds(1);
  engine::GameObject* opener = scene().Find(GetParam().button);
  engine::GameObject* popup = GetParam().popup();
  ASSERT_TRUE(opener && popup);
  engine::GameObject* close = &Child(*popup, "Close");

  TapOn(*opener);
  TapOn(*opener);  // before the queue has shown the first
  Seconds(1);
  ASSERT_TRUE(popup->activeInHierarchy());
  TapOn(*opener);  // under the open popup
  TapOn(*close);
  Seconds(2);
  EXPECT_FALSE(popup->activeInHierarchy()) << "the popup came back after its close";
  EXPECT_FALSE(MenusQueueController::IsOpenOrQueued(*popup));

  // Still an ordinary popup: it opens and closes again.
  TapOn(*opener);
  Seconds(1);
  EXPECT_TRUE(popup->activeInHierarchy());
  TapOn(*close);
  Seconds(2);
  EXPECT_FALSE(popup->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    TopBar, PopupOpenersTest,
    testing::Values(Opener{"StarMenu", "StarBar", [] { return StarsCDMenuController::instance->menu; }},
                    Opener{"Shop", "Gems", [] { return ShopController::instance->menu; }},
                    Opener{"Settings", "SettingsButton", [] { return SettingsController::instance->settingsBar; }}),
    [](const auto& opener) { return std::string(opener.param.name); });

}  // namespace
