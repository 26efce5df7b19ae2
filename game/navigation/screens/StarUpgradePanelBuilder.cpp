/*
 * Builds the panel for one currency and returns the StarUpgradeBar that runs it. The bar sits on
 * the panel's root object, and the coin and gem buttons below it call back into it by reference,
 * so it must live as long as they do.
 */
#include "game/navigation/screens/StarUpgradePanelBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

#include <string>

namespace StarUpgradePanelBuilder {
using namespace ScreenKit;

StarUpgradeBar& Build(engine::Scene& scene, engine::GameObject& parent, int currency, bool fromMainMenu) {
  auto& object = Child(scene, parent, "Currency" + std::to_string(currency));
  auto& panel = object.AddComponent<StarUpgradeBar>();
  panel.currencyId = currency;
  panel.fromMainMenu = fromMainMenu;
  panel.aBgSprite = engine::Sprites::Get("button_upgrade");
  panel.dBgSprite = engine::Sprites::Get("button_upgrade_off");
  panel.headerText = &Label(scene, object, "PerBall");
  auto& coins = Child(scene, object, "Coins");
  panel.coinsButton = &coins.AddComponent<engine::Button>();
  // The argument is the flag turned round: a level's panel passes true, the map's passes false.
  // The flag is copied, since the parameter is gone by the time of a click.
  panel.coinsButton->onClick.Subscribe([&panel, fromMainMenu] { panel.BuyByCoins(!fromMainMenu); });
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
  return panel;
}

}  // namespace StarUpgradePanelBuilder
