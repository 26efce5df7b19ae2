#include "game/navigation/screens/TopBarBuilder.h"

#include "engine/anim/Animator.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarBar.h"
#include "game/economy/StarsBarControlle.h"
#include "game/idle/OfflineEarningController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/navigation/screens/ScreenKit.h"

#include <string>

namespace TopBarBuilder {
namespace {
using namespace ScreenKit;

engine::GameObject& StarBarRows(engine::Scene& scene, engine::GameObject& topBar, StarsBarControlle& stars) {
  auto& bar = Child(scene, topBar, "StarBar");
  stars.barParent = &bar.transform();
  stars.barAnims = &bar.AddComponent<engine::Animator>();
  for (int id = 0; id < 4; ++id) {
    auto& row = Child(scene, bar, "Row" + std::to_string(id));
    auto& starBar = row.AddComponent<StarBar>();
    starBar.countText = &Label(scene, row, "Count");
    starBar.starImg = &Picture(scene, row, "Star");
  }
  auto& flyer = FlyingIcon(scene, topBar, "FlyingStar", DropUIItem::Type::Star);
  stars.flyGem = &flyer;
  stars.flyStars.assign(4, &flyer);
  stars.gemSpawnTransform = &Child(scene, topBar, "StarsFrom").transform();
  stars.gemSpawnRadius = 40;
  stars.gemTransform = &bar.transform();
  return bar;
}
}  // namespace

Built Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& walletsObject,
            engine::GameObject& systemsObject) {
  Built built;
  auto& topBar = Child(scene, canvas, "TopBar");
  if (auto* money = walletsObject.GetComponent<MoneyController>()) money->moneyText = &Label(scene, topBar, "Money");
  if (auto* online = systemsObject.GetComponent<OnlineRevenueController>()) {
    online->revenuePerSecText = &Label(scene, topBar, "IncomePerSec");
  }
  if (auto* offline = systemsObject.GetComponent<OfflineEarningController>()) {
    offline->offlineEarningPerMinuteText = &Label(scene, topBar, "PassivePerSec");
  }
  if (auto* gems = walletsObject.GetComponent<GemsController>()) {
    gems->gemsText = &Label(scene, topBar, "Gems");
    built.gemsLabel = &gems->gemsText->transform();
  }
  if (auto* stars = walletsObject.GetComponent<StarsBarControlle>()) built.starBar = &StarBarRows(scene, topBar, *stars);
  return built;
}

}  // namespace TopBarBuilder
