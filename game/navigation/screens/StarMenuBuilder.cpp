#include "game/navigation/screens/StarMenuBuilder.h"

#include "engine/ui/Button.h"
#include "game/economy/StarUpgradeBar.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/ui/timer.h"

#include <string>

namespace StarMenuBuilder {
namespace {
using namespace ScreenKit;

constexpr int kTwoBallsCooldownSeconds = 30 * 60;  // between two grants of two star balls

// One currency's star upgrade panel: stars per ball, the coin upgrade and the gem pack.
void StarUpgradePanel(engine::Scene& scene, engine::GameObject& parent, int currency) {
  auto& object = Child(scene, parent, "Currency" + std::to_string(currency));
  auto& panel = object.AddComponent<StarUpgradeBar>();
  panel.currencyId = currency;
  panel.aBgSprite = engine::Sprites::Get("button_upgrade");
  panel.dBgSprite = engine::Sprites::Get("button_upgrade_off");
  panel.headerText = &Label(scene, object, "PerBall");
  auto& coins = Child(scene, object, "Coins");
  panel.coinsButton = &coins.AddComponent<engine::Button>();
  panel.coinsButton->onClick.Subscribe([&panel] { panel.BuyByCoins(true); });
  panel.bgCoinsImg = &coins.AddComponent<engine::Image>();
  panel.coinsHeaderText = &Label(scene, coins, "PerBall");
  panel.coinsPlusStarsText = &Label(scene, coins, "Gain");
  panel.coinsPriceText = &Label(scene, coins, "Price");
  auto& gems = Child(scene, object, "Gems");
  panel.gemsButton = &gems.AddComponent<engine::Button>();
  panel.gemsButton->onClick.Subscribe([&panel] { panel.BuyByGems(); });
  panel.bgGemsImg = &gems.AddComponent<engine::Image>();
  panel.gemsPlusStarsText = &Label(scene, gems, "Pack");
  panel.gemsPriceText = &Label(scene, gems, "Price");
}

// The countdowns run while the menu is closed too: they live beside it, their texts in it.
void TwoBallsTimers(engine::Scene& scene, engine::GameObject& canvas, StarsCDMenuController& stars) {
  auto& timers = Child(scene, canvas, "StarMenuTimers");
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
  if (gold) stars.button->onClick.Subscribe([gold] { gold->AdReset(); });
  stars.active = &Child(scene, reward, "Offer");
  stars.timerObj = &Child(scene, reward, "Cooldown");
  TwoBallsTimers(scene, canvas, stars);
  auto& panels = Child(scene, menu, "Upgrades");
  stars.upgradeBarsTransform = &panels.transform();
  for (int currency = 0; currency < 4; ++currency) StarUpgradePanel(scene, panels, currency);
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.DisableMenu(); });
}

}  // namespace StarMenuBuilder
