/*
 * Assembles the level screen's interface on one canvas by calling the screen builders in drawing
 * order, back to front. Controllers are either added to a controls object here or looked up on the
 * systems object, and most screens that depend on a looked-up controller are left out when it is
 * absent. The top bar comes first because later screens need the gem label and star bar it
 * returns. Popups follow the everyday controls, the notices come near the end, and the layout pass
 * runs once the screens exist.
 */
#include "game/navigation/HudBuilder.h"

#include "game/balls/BallsSpeedSpawnController.h"
#include "game/balls/FlyCoinController.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/BoostsController.h"
#include "game/bonuses/DreamControler.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/PrestigeController.h"
#include "game/bonuses/StarsCDMenuController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/idle/OfflineEarningController.h"
#include "game/machine/MecUpgradeController.h"
#include "game/navigation/HudLayout.h"
#include "game/navigation/MultisceneController.h"
#include "game/navigation/screens/BoostsPopupBuilder.h"
#include "game/navigation/screens/CameraButtonsBuilder.h"
#include "game/navigation/screens/DreamCoverBuilder.h"
#include "game/levels/Forge.h"
#include "game/levels/ForgeController.h"
#include "game/navigation/screens/FloatingTextsBuilder.h"
#include "game/navigation/screens/ForgeMenuBuilder.h"
#include "game/navigation/screens/FlyingCoinBuilder.h"
#include "game/navigation/screens/GoldBallTutorBuilder.h"
#include "game/navigation/screens/GoldEventBuilder.h"
#include "game/navigation/screens/LevelArrowsBuilder.h"
#include "game/navigation/screens/OfflinePopupBuilder.h"
#include "game/navigation/screens/ProgressBarBuilder.h"
#include "game/navigation/screens/RatePromptBuilder.h"
#include "game/navigation/screens/SaveNoticeBuilder.h"
#include "game/navigation/screens/SettingsBuilder.h"
#include "game/navigation/screens/OldUsersRewardBuilder.h"
#include "game/navigation/screens/ShopBuilder.h"
#include "game/navigation/screens/SpeedGaugeBuilder.h"
#include "game/navigation/screens/StarMenuBuilder.h"
#include "game/navigation/screens/StarRewardPopupBuilder.h"
#include "game/navigation/screens/StripBuilder.h"
#include "game/navigation/screens/TopBarBuilder.h"
#include "game/navigation/screens/UpgradeMenuBuilder.h"
#include "game/ui/RateUsController.h"
#include "game/ui/SettingsController.h"
#include "game/ui/ShopController.h"

#include <utility>
#include <vector>

namespace HudBuilder {

// The order of the builders is the order of drawing: what comes later lies above.
void Build(engine::Scene& scene, engine::GameObject& walletsObject, engine::GameObject& systemsObject,
           int progressSegments) {
  auto& canvas = scene.CreateObject("Canvas");
  // Both pointers in the result may be null, so the star menu and the shop check theirs before
  // being built.
  const auto top = TopBarBuilder::Build(scene, canvas, walletsObject, systemsObject);
  ProgressBarBuilder::Build(scene, canvas, progressSegments);
  StripBuilder::Build(scene, canvas);
  // A plain holder for controllers that belong to the interface; the systems object supplies the
  // ones that exist without it.
  auto& controls = scene.CreateObject("Controls", &canvas.transform());
  SpeedGaugeBuilder::Build(scene, canvas, controls.AddComponent<BallsSpeedSpawnController>());
  auto* forge = systemsObject.GetComponent<Forge>();
  // The forge is built in two steps: its controls go in here, low in the stack, and its menu
  // further down, so that the open menu covers the controls and popups between them.
  if (forge) ForgeMenuBuilder::BuildControls(scene, canvas, *forge, systemsObject.GetComponent<ForgeController>());
  // The two looked-up controllers are passed on as pointers, without a check here, so either may
  // be null.
  BoostsPopupBuilder::Build(scene, canvas, controls.AddComponent<BoostsAndPrestigeController>(),
                            systemsObject.GetComponent<BoostsController>(), systemsObject.GetComponent<PrestigeController>());
  UpgradeMenuBuilder::Build(scene, canvas, controls.AddComponent<MecUpgradeController>(), top.gemsLabel);
  // Kept in a variable because the rating prompt below needs the offline popup's menu again.
  auto* offline = systemsObject.GetComponent<OfflineEarningController>();
  if (offline) OfflinePopupBuilder::Build(scene, canvas, *offline);
  if (auto* levels = systemsObject.GetComponent<MultisceneController>()) LevelArrowsBuilder::Build(scene, canvas, *levels);
  CameraButtonsBuilder::Build(scene, canvas);
  // The star menu needs both its controller and the star bar from the top bar; without either it
  // is not built. The gold ball controller is optional and goes in as a pointer.
  if (auto* starMenu = systemsObject.GetComponent<StarsCDMenuController>(); starMenu && top.starBar) {
    StarMenuBuilder::Build(scene, canvas, *top.starBar, *starMenu, systemsObject.GetComponent<GoldBallsController>());
  }
  if (auto* coin = systemsObject.GetComponent<FlyCoinController>()) FlyingCoinBuilder::Build(scene, canvas, *coin);
  auto* goldEvent = systemsObject.GetComponent<ThreeGoldBallsController>();
  // The event, its tutorial and the reward popup stand or fall together, with the reward drawn
  // above the other two.
  if (goldEvent) {
    GoldEventBuilder::Build(scene, canvas, *goldEvent);
    GoldBallTutorBuilder::Build(scene, canvas);
    StarRewardPopupBuilder::Build(scene, canvas, *goldEvent);
  }
  // Built after the gold event's screens, so an open forge menu lies over them.
  if (forge) ForgeMenuBuilder::BuildMenu(scene, canvas, *forge, top.gemsLabel);
  FloatingTextsBuilder::Build(scene, canvas);
  // The shop takes the gem label's object, so it is skipped when the top bar made no label, even
  // if the controller exists.
  if (auto* shop = systemsObject.GetComponent<ShopController>(); shop && top.gemsLabel) {
    ShopBuilder::Build(scene, canvas, top.gemsLabel->gameObject(), *shop);
  }
  if (auto* settings = systemsObject.GetComponent<SettingsController>()) SettingsBuilder::Build(scene, canvas, *settings);
  if (auto* gift = systemsObject.GetComponent<OldUsersRewardMenuController>()) OldUsersRewardBuilder::Build(scene, canvas, *gift);
  if (auto* rate = systemsObject.GetComponent<RateUsController>()) {
    // Gathers the menus the rating prompt has to watch. They are read here, after the offline and
    // gold event popups have been built, and a missing controller simply adds no entry; the list
    // may be empty.
    std::vector<engine::GameObject*> blocking;
    if (offline) blocking.push_back(offline->offlineMenu);
    if (goldEvent) blocking.push_back(goldEvent->collectMenu);
    RatePromptBuilder::Build(scene, canvas, *rate, std::move(blocking));
  }
  // Comes after the menus and popups, so the cover is drawn over them.
  if (auto* dream = systemsObject.GetComponent<DreamControler>()) DreamCoverBuilder::Build(scene, canvas, *dream);
  // The last screen to be built, so a notice about saving lies above even the dream cover.
  SaveNoticeBuilder::Build(scene, canvas);
  // Must stay last: it works on the finished canvas, so a screen added after this call would miss
  // the layout pass.
  HudLayout::Apply(scene, canvas);
}

}  // namespace HudBuilder
