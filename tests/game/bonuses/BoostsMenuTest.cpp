/*
 * Checks the income multiplier with and without a running boost, and how the boosts menu opens and
 * hides. The multiplier test drives its controller by hand, while the menu tests wire the
 * controller, its animator and a strip of two tabs to a queue. Opening goes through that queue, so
 * frames must pass before the menu and its chosen page can be checked. Hiding fires its trigger at
 * once but leaves the menu active until the clip's time has passed.
 */
#include "engine/anim/Animator.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/BoostsController.h"
#include "game/ui/SwitchButtons.h"
#include "game/ui/MenusQueueController.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

namespace {
using ::testing::ElementsAre;

TEST(BoostMultiplierTest, TripleForEveryoneDoubledWhileTheBoostRuns) {
  EXPECT_EQ(BoostsAndPrestigeController::GetMuls(), 3);  // no boosts in the scene: a new player
  // A plain local that no scene drives, so the test makes the Awake and OnDestroy calls itself.
  BoostsController boosts;
  boosts.Awake();
  EXPECT_EQ(BoostsAndPrestigeController::GetMuls(), 3);
  boosts.x2Active = true;
  EXPECT_EQ(BoostsAndPrestigeController::GetMuls(), 6);
  boosts.x2Active = false;  // read at each payment: the next one is back to 3
  EXPECT_EQ(BoostsAndPrestigeController::GetMuls(), 3);
  boosts.OnDestroy();
}

class BoostsMenuTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    scene().CreateObject("queue").AddComponent<MenusQueueController>();
    auto& root = scene().CreateObject("boosts");
    // The root stays inactive while its parts are added and wired, so that the controller comes
    // alive only with its menu, animator and tabs already set.
    root.SetActive(false);
    controller = &root.AddComponent<BoostsAndPrestigeController>();
    controller->menuAnims = &root.AddComponent<engine::Animator>();
    controller->menu = &scene().CreateObject("menu", &root.transform());
    controller->menu->SetActive(false);
    tabs = &controller->menu->AddComponent<SwitchButtons>();
    for (const char* page : {"boostsPage", "prestigePage"}) {
      SwitchButtons::SwitchButt tab;
      tab.menu = &scene().CreateObject(page, &controller->menu->transform());
      tab.buttImg = &tab.menu->AddComponent<engine::Image>();
      tab.aButt = engine::Sprites::Get("tabOn");
      tab.dButt = engine::Sprites::Get("tabOff");
      tabs->switchButts.push_back(tab);
    }
    controller->switchButtons = tabs;
    root.SetActive(true);
    Frames(1);
  }
  bool PageShown(int i) const { return tabs->switchButts[static_cast<std::size_t>(i)].menu->activeSelf(); }

  BoostsAndPrestigeController* controller = nullptr;
  SwitchButtons* tabs = nullptr;
};

TEST_F(BoostsMenuTest, OpensThroughTheQueueOnTheChosenTab) {
  controller->EnableMenu(1);
  EXPECT_TRUE(controller->menuActive);
  Frames(1);
  EXPECT_TRUE(controller->menu->activeInHierarchy());
  Frames(1);  // the strip's own start keeps the earlier choice
  EXPECT_FALSE(PageShown(0));
  EXPECT_TRUE(PageShown(1));
  EXPECT_EQ(tabs->switchButts[1].buttImg->sprite, engine::Sprites::Get("tabOn"));
}

TEST_F(BoostsMenuTest, HidingPlaysOnceAndClosesWhenTheClipEnds) {
  controller->EnableMenu();
  Frames(2);
  EXPECT_TRUE(PageShown(0));  // no tab chosen: the strip starts on the boosts page
  engine::Time::SetTimeScale(0);  // popups close on real time
  controller->DisableMenu();
  controller->DisableMenu();
  EXPECT_THAT(controller->menuAnims->RecentTriggers(), ElementsAre("hide"));
  // The two waits bracket the closing moment: still open 0.2 s after the call, closed by 0.3 s,
  // with the time scale at zero throughout.
  Seconds(0.2);
  EXPECT_TRUE(controller->menu->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(controller->menu->activeSelf());
}

}  // namespace
