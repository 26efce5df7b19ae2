/*
 * Builds the coin, the offer popup it opens and a separate result popup, and stores their parts in
 * the controller, which decides what is shown. Each click only calls a controller method, so the
 * controller must outlive these objects.
 */
#include "game/navigation/screens/FlyingCoinBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

namespace FlyingCoinBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, FlyCoinController& coin) {
  auto& flyer = Child(scene, canvas, "FlyCoin");
  coin.coinButt = &flyer;
  coin.coinButton = &flyer.AddComponent<engine::Button>();
  coin.coinButton->onClick.Subscribe([&coin] { coin.ShowPopup(); });
  auto& offer = Popup(scene, canvas, "FlyCoinOffer", coin.popupAnims);
  coin.popupMenu = &offer;
  Label(scene, offer, "Title");
  auto& accept = Child(scene, offer, "Accept");
  accept.AddComponent<engine::Button>().onClick.Subscribe([&coin] { coin.Collect(); });
  coin.collectText = &Label(scene, accept, "Amount");
  auto& close = Child(scene, offer, "Close");
  close.AddComponent<engine::Button>().onClick.Subscribe([&coin] { coin.Exit(); });
  coin.exitButt = &close;
  auto& result = Popup(scene, canvas, "FlyCoinResult", coin.revMenuAnims);
  coin.revMenu = &result;
  coin.revText = &Label(scene, result, "Amount");
  // Closing the result goes to DisableMenu, while closing the offer goes to Exit; the two popups
  // end in different ways.
  Child(scene, result, "Close").AddComponent<engine::Button>().onClick.Subscribe([&coin] { coin.DisableMenu(); });
  // The rain belongs to the canvas, not to the result popup.
  coin.coinsRain = &CoinRain(scene, canvas, "FlyCoinRain", 60);
}

}  // namespace FlyingCoinBuilder
