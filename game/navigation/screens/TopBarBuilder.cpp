/*
 * Builds the top bar and plugs its labels into whichever wallet and income components exist. Build
 * looks up each component on walletsObject or systemsObject; where one is absent its label is not
 * made, and for gems or stars the matching pointer in the result stays null. Money, gems and star
 * counts also get an AmountCounter through Counter, while the two income labels do not. Coin and
 * star flights share one starting point, made before either is set up.
 */
#include "game/navigation/screens/TopBarBuilder.h"

#include "engine/anim/Animator.h"
#include "game/economy/AmountCounter.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarBar.h"
#include "game/economy/StarsBarControlle.h"
#include "game/idle/OfflineEarningController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/ui/CoinFlights.h"
#include "game/navigation/screens/ScreenKit.h"

#include <string>

namespace TopBarBuilder {
namespace {
using namespace ScreenKit;

// Wallet labels count to each new amount rather than jump to it.
AmountCounter& Counter(engine::Text& label, bool wholeUnits) {
  // The counter is added to the label's own object, so the two live and are hidden together. Gems
  // and star rows ask for whole units, money does not.
  auto& counter = label.gameObject().AddComponent<AmountCounter>();
  counter.text = &label;
  counter.wholeUnits = wholeUnits;
  return counter;
}

engine::GameObject& StarBarRows(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& topBar,
                                StarsBarControlle& stars, engine::Transform& rewardsFrom) {
  auto& bar = Child(scene, topBar, "StarBar");
  stars.barParent = &bar.transform();
  stars.barAnims = &bar.AddComponent<engine::Animator>();
  // The StarBar components are not handed to the controller one by one; what it gets is barParent,
  // the transform they sit under as Row0 to Row3.
  for (int id = 0; id < 4; ++id) {
    auto& row = Child(scene, bar, "Row" + std::to_string(id));
    auto& starBar = row.AddComponent<StarBar>();
    starBar.countText = &Label(scene, row, "Count");
    starBar.counter = &Counter(*starBar.countText, /*wholeUnits=*/true);
    starBar.starImg = &Picture(scene, row, "Star");
  }
  auto& flyer = FlyingIcon(scene, FlightsLayer(scene, canvas), "FlyingStar", DropUIItem::Type::Star);
  stars.flyGem = &flyer;
  // One icon serves four currencies: the four entries point at the same object, so a change made
  // through one entry shows in the others. Giving a currency its own icon means making another
  // flyer and replacing that entry.
  stars.flyStars.assign(4, &flyer);
  stars.gemSpawnTransform = &rewardsFrom;
  stars.gemSpawnRadius = 40;
  // Stars fly to the bar as a whole, not to the row of their currency.
  stars.gemTransform = &bar.transform();
  return bar;
}
}  // namespace

Built Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& walletsObject,
            engine::GameObject& systemsObject) {
  Built built;
  auto& topBar = Child(scene, canvas, "TopBar");
  // Popups lie over the screen's middle: rewards collected from them start their flight there.
  auto& rewardsFrom = Child(scene, canvas, "RewardsFrom").transform();
  if (auto* money = walletsObject.GetComponent<MoneyController>()) {
    money->moneyText = &Label(scene, topBar, "Money");
    // The label must be stored first: the counter here and the flight target below both go through
    // moneyText.
    money->moneyCounter = &Counter(*money->moneyText, false);
    auto& coins = topBar.AddComponent<CoinFlights>();
    coins.coinIcon = &FlyingIcon(scene, FlightsLayer(scene, canvas), "FlyingCoin", DropUIItem::Type::Other);
    coins.target = &money->moneyText->transform();
    coins.from = &rewardsFrom;
  }
  if (auto* online = systemsObject.GetComponent<OnlineRevenueController>()) {
    online->revenuePerSecText = &Label(scene, topBar, "IncomePerSec");
  }
  if (auto* offline = systemsObject.GetComponent<OfflineEarningController>()) {
    offline->offlineEarningPerMinuteText = &Label(scene, topBar, "PassivePerSec");
  }
  if (auto* gems = walletsObject.GetComponent<GemsController>()) {
    gems->gemsText = &Label(scene, topBar, "Gems");
    gems->gemsCounter = &Counter(*gems->gemsText, true);
    built.gemsLabel = &gems->gemsText->transform();
  }
  if (auto* stars = walletsObject.GetComponent<StarsBarControlle>()) built.starBar = &StarBarRows(scene, canvas, topBar, *stars, rewardsFrom);
  return built;
}

}  // namespace TopBarBuilder
