/*
 * Creates the offline earnings popup and fills the controller's fields with its texts, collect
 * button and coin burst. The reward button calls GetX2Coins and the collect button calls
 * DisableOfflineBar; both hold the controller by reference, so it must outlive the popup.
 */
#include "game/navigation/screens/OfflinePopupBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

namespace OfflinePopupBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, OfflineEarningController& offline) {
  auto& menu = Popup(scene, canvas, "OfflineMenu", offline.offlineMenuAnims);
  offline.offlineMenu = &menu;
  Label(scene, menu, "Title");
  offline.lvlText = &Label(scene, Child(scene, menu, "Level"), "Number");
  offline.awayText = &Label(scene, menu, "Away");
  offline.earningsText = &Label(scene, menu, "Earnings");
  auto& reward = Child(scene, menu, "Reward");
  reward.AddComponent<engine::Button>().onClick.Subscribe([&offline] { offline.GetX2Coins(); });
  offline.x2EarningsText = &Label(scene, reward, "Amount");
  auto& close = Child(scene, menu, "Collect");
  close.AddComponent<engine::Button>().onClick.Subscribe([&offline] { offline.DisableOfflineBar(); });
  // The whole object is stored, not just its Button, so the controller can keep it hidden and
  // reveal it later.
  offline.exitButt = &close;
  offline.coinsRainParticle = &CoinRain(scene, menu, "CoinsRain", 40);
}

}  // namespace OfflinePopupBuilder
