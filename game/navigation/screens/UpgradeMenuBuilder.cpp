/*
 * Builds the part upgrade popup and fills MecUpgradeController with pointers to its texts, images
 * and buttons. Build makes the figures, then StepButtons adds the row that chooses how many levels
 * to buy, and PayButtons adds the paid, free and close buttons. Clicks go back to the controller
 * by reference, so it must outlive the popup. Pieces the controller has no pointer to, such as the
 * level track and the mark chip, are plain decoration.
 */
#include "game/navigation/screens/UpgradeMenuBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

namespace UpgradeMenuBuilder {
namespace {
using namespace ScreenKit;

void StepButtons(engine::Scene& scene, engine::GameObject& menu, MecUpgradeController& upgrade) {
  // The order is the step index passed to ChangeMul, so names and indices must move together. If
  // kSteps grows past four, the extra names are null until they are added here; if it shrinks,
  // this does not compile.
  static constexpr const char* kNames[MecUpgradeController::kSteps] = {"One", "Ten", "Fifty", "Max"};
  auto& steps = Child(scene, menu, "Steps");
  // Under the steps, so the chosen step's label stays readable on it.
  upgrade.selectorTransform = &Child(scene, steps, "Selector").transform();
  for (int i = 0; i < MecUpgradeController::kSteps; ++i) {
    auto& step = Child(scene, steps, kNames[i]);
    // Centres four buttons 180 apart: x is -270, -90, 90 and 270. Another number of steps needs
    // another starting offset to stay centred.
    step.transform().localPosition = {-270.0f + 180.0f * static_cast<float>(i), 0, 0};
    // The index is copied so that each button keeps its own step; by reference, it would refer to
    // a loop variable that no longer exists at the time of a click.
    step.AddComponent<engine::Button>().onClick.Subscribe([&upgrade, i] { upgrade.ChangeMul(i); });
    upgrade.buttonsTransforms[static_cast<std::size_t>(i)] = &step.transform();
  }
  // The "as many as affordable" step shows how many levels that is.
  upgrade.xLevelText = &Label(scene, upgrade.buttonsTransforms.back()->gameObject(), "Levels");
}

void PayButtons(engine::Scene& scene, engine::GameObject& menu, MecUpgradeController& upgrade) {
  auto& pay = Child(scene, menu, "Pay");
  upgrade.upgradeButtObj = &pay;
  upgrade.upgradeButton = &pay.AddComponent<engine::Button>();
  upgrade.upgradeButton->spriteState.disabledSprite = engine::Sprites::Get("button_upgrade_off");  // the price reads on it
  // The disabled sprite set above needs an image to appear on, so the button's own image is made
  // its target graphic.
  upgrade.upgradeButton->targetGraphic = &pay.AddComponent<engine::Image>();
  upgrade.upgradeButton->onClick.Subscribe([&upgrade] { upgrade.Upgrade(); });
  auto& price = Child(scene, pay, "Price");
  upgrade.priceTextObj = &price;
  upgrade.priceText = &price.AddComponent<engine::Text>();
  upgrade.upgradeFill = &Picture(scene, pay, "Cooldown", "cooldown_fill");
  auto& free = Child(scene, menu, "Free");
  // The free button is a separate object beside the paid one, calling AdUpgrade instead of
  // Upgrade, so the controller can show or hide either without touching the other.
  upgrade.adsUpgradeButt = &free;
  free.AddComponent<engine::Button>().onClick.Subscribe([&upgrade] { upgrade.AdUpgrade(); });
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&upgrade] { upgrade.DisableMenu(); });
}
}  // namespace

// The popup's gem icons live outside it: closing the popup must not stop them.
void Build(engine::Scene& scene, engine::GameObject& canvas, MecUpgradeController& upgrade, engine::Transform* gemsLabel) {
  auto& menu = Popup(scene, canvas, "UpgradeMenu", upgrade.menuAnims);
  upgrade.menu = &menu;
  upgrade.headerText = &Label(scene, menu, "Header");
  upgrade.icoImg = &Picture(scene, menu, "PartIcon");
  Picture(scene, menu, "LevelTrack", "bar_off");
  upgrade.levelFillImg = &Picture(scene, menu, "LevelFill", "level_fill");
  upgrade.levelBgFillImg = &Picture(scene, menu, "LevelFillAfter", "level_fill_next");
  Picture(scene, menu, "MarkChip");  // under the next gem mark and its reward
  upgrade.gemsText = &Label(scene, menu, "Gems");
  upgrade.boostText = &Label(scene, menu, "Boost");
  upgrade.currIncomeText = &Label(scene, menu, "Income");
  upgrade.plusIncomeText = &Label(scene, menu, "PlusIncome");
  upgrade.currPassiveText = &Label(scene, menu, "Passive");
  upgrade.plusPassiveText = &Label(scene, menu, "PlusPassive");
  StepButtons(scene, menu, upgrade);
  PayButtons(scene, menu, upgrade);
  // The starting point lies inside the popup and moves with it, though the icon itself is on the
  // flights layer.
  upgrade.gemSpawnTransform = &Child(scene, menu, "GemsFrom").transform();
  upgrade.gemSpawnRadius = 40;
  upgrade.flyGem = &FlyingIcon(scene, FlightsLayer(scene, canvas), "FlyingGem", DropUIItem::Type::Crystall, "gem");
  upgrade.gemTransform = gemsLabel;
}

}  // namespace UpgradeMenuBuilder
