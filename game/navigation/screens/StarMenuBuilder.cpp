/*
 * Builds the star menu popup, makes the star bar open it, and gives StarsCDMenuController the
 * texts, buttons and timers it works with. The cooldown timers hang under the canvas while their
 * labels hang under stars.timerObj inside the popup, so that object has to be made before
 * TwoBallsTimers runs.
 */
#include "game/navigation/screens/StarMenuBuilder.h"

#include "engine/ui/Button.h"
#include "game/economy/StarUpgradeBar.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/navigation/screens/StarUpgradePanelBuilder.h"
#include "game/ui/timer.h"

#include <string>

namespace StarMenuBuilder {
namespace {
using namespace ScreenKit;

constexpr int kTwoBallsCooldownSeconds = 30 * 60;  // between two grants of two star balls

// The countdowns run while the menu is closed too: they live beside it, their texts in it.
void TwoBallsTimers(engine::Scene& scene, engine::GameObject& canvas, StarsCDMenuController& stars) {
  auto& timers = Child(scene, canvas, "StarMenuTimers");
  // Islands count from 1 but the list counts from 0: with the list empty at the start, island 3
  // has the key "twoBallsTimer3" and sits at index 2. Changing the order of the loop would change
  // which timer an index means.
  for (int island = 1; island <= 4; ++island) {
    auto& cooldown = Child(scene, timers, "Island" + std::to_string(island)).AddComponent<timer>();
    cooldown.keyName = "twoBallsTimer" + std::to_string(island);
    cooldown.maxSeconds = kTwoBallsCooldownSeconds;
    cooldown.activeOnCreate = true;  // the first two balls are offered at once
    cooldown.timerText = &Label(scene, *stars.timerObj, "Island" + std::to_string(island));
    stars.twoBallsTimers.push_back(&cooldown);
  }
}
}  // namespace

void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& starBar, StarsCDMenuController& stars,
           GoldBallsController* gold) {
  starBar.AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.EnableMenu(); });
  auto& menu = Popup(scene, canvas, "StarMenu", stars.menuAnims);
  stars.menu = &menu;
  Label(scene, menu, "Title");
  Label(scene, menu, "NextLabel");
  stars.currCDTimerText = &Label(scene, menu, "Next");
  Label(scene, menu, "ResetLabel");
  stars.resetCDText = &Label(scene, menu, "Reset");
  auto& reward = Child(scene, menu, "TwoBalls");
  stars.button = &reward.AddComponent<engine::Button>();
  // The pointer is copied into the lambda because the parameter is gone when a click arrives; the
  // object behind it must still exist then.
  if (gold) stars.button->onClick.Subscribe([gold] { gold->AdReset(); });
  stars.active = &Child(scene, reward, "Offer");
  stars.timerObj = &Child(scene, reward, "Cooldown");
  TwoBallsTimers(scene, canvas, stars);
  auto& panels = Child(scene, menu, "Upgrades");
  stars.upgradeBarsTransform = &panels.transform();
  // Four panels, currencies 0 to 3, share one parent, and nothing here picks the one to show.
  // Passing false makes their coin buttons call BuyByCoins(true).
  for (int currency = 0; currency < 4; ++currency) StarUpgradePanelBuilder::Build(scene, panels, currency, false);
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.DisableMenu(); });
}

}  // namespace StarMenuBuilder
