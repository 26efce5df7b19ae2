/*
 * Assembles the shop popup and hands its pieces to the components that run it. Build makes the
 * popup with two pages, fills the gems page through GemsPage and the goods page inline, then ties
 * both pages to one tab strip. Taps reach ShopController, ShopGems and ShopGoods through lambdas
 * that hold references, so those objects must live as long as the buttons that call them. Amounts
 * and the cooldown are read from shop.json, with a fallback beside each key.
 */
#include "game/navigation/screens/ShopBuilder.h"

#include "engine/core/Content.h"
#include "engine/ui/Button.h"
#include "game/navigation/ServiceSettings.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/ui/ShopGems.h"
#include "game/ui/ShopGoods.h"
#include "game/ui/timer.h"

namespace ShopBuilder {
namespace {
using namespace ScreenKit;

void GemsPage(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& gemsCounter,
              engine::GameObject& page, ShopGems& gems, int cooldownSeconds) {
  auto& timers = Child(scene, canvas, "ShopTimers");  // runs while the shop is closed too
  gems.freeTimer = &Child(scene, timers, "FreeGems").AddComponent<timer>();
  gems.freeTimer->keyName = "freeGemsTimer";
  gems.freeTimer->maxSeconds = cooldownSeconds;
  gems.freeTimer->activeOnCreate = true;
  gems.freeTimer->completeText = "ready";
  auto& free = Child(scene, page, "Free");
  gems.freeButt = &free.AddComponent<engine::Button>();
  gems.freeButt->onClick.Subscribe([&gems] { gems.GetFreeGems(); });
  Label(scene, free, "Label");
  // The text belongs to the free button inside the popup while its timer sits under the canvas, so
  // this pointer is what joins them.
  gems.freeTimer->timerText = &Label(scene, free, "Cooldown");
  auto& social = Child(scene, page, "Social");
  social.AddComponent<engine::Button>().onClick.Subscribe([&gems] { gems.RefToInstagram(); });
  gems.instagrammButton = &social;
  gems.flyGem = &FlyingIcon(scene, FlightsLayer(scene, canvas), "ShopFlyingGem", DropUIItem::Type::Crystall, "gem");
  // The gem flies from the free button to the gems counter, the same object whose tap opens the
  // shop.
  gems.gemSpawnTransform = &free.transform();
  gems.gemTransform = &gemsCounter.transform();
}
}  // namespace

void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& gemsCounter, ShopController& shop) {
  const auto settings = engine::content::LoadJson("shop.json");
  // Holds the settings by reference, so it must not outlive this call. With no shop.json the
  // fallbacks apply: 20 free gems and a cooldown of 4 * 3600 = 14400 seconds.
  auto setting = [&settings](const char* name, int fallback) { return settings ? settings->value(name, fallback) : fallback; };
  gemsCounter.AddComponent<engine::Image>().color = {0, 0, 0, 0};  // an invisible target for the tap
  gemsCounter.AddComponent<engine::Button>().onClick.Subscribe([&shop] { shop.EnableMenu(ShopController::kGemsTab); });
  auto& menu = Popup(scene, canvas, "Shop", shop.menuAnims);
  shop.menu = &menu;
  auto& gemsPage = Child(scene, menu, "GemsPage");
  auto& goodsPage = Child(scene, menu, "GoodsPage");
  auto& tabs = Child(scene, menu, "Tabs");

  auto& gems = gemsPage.AddComponent<ShopGems>();
  gems.freeCountValue = setting("freeGems", 20);
  gems.socialPageUrl = ServiceSettings::Url("socialPageUrl");
  GemsPage(scene, canvas, gemsCounter, gemsPage, gems, setting("freeGemsCooldownSeconds", 4 * 3600));

  auto& goods = goodsPage.AddComponent<ShopGoods>();
  goods.moneyMul = setting("moneyMul", 10);
  // The goods page's money is refreshed from two places: this callback given to the strip, and the
  // shop's onEnable below.
  auto& strip = TabStrip(scene, tabs, {{"Gems", &gemsPage}, {"Goods", &goodsPage}}, [&goods] { goods.UpdateMoney(); });
  shop.switchButtons = &strip;
  goods.switchButtons = &strip;
  auto& buy = Child(scene, goodsPage, "Buy");
  buy.AddComponent<engine::Button>().onClick.Subscribe([&goods] { goods.PurchaseMoney(); });
  goods.moneyText = &Label(scene, buy, "Money");
  Label(scene, buy, "Price");
  shop.onEnable.Subscribe([&goods] { goods.UpdateMoney(); });

  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&shop] { shop.DisableMenu(); });
}

}  // namespace ShopBuilder
