/*
 * Builds the forge's widgets in two separate steps: the controls on the level screen, and the menu
 * with its prices and step choices. Both store the widgets in the Forge, whose methods the clicks
 * call, so it has to outlive them. The production bar belongs to a second controller and is
 * optional.
 */
#include "game/navigation/screens/ForgeMenuBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/levels/Forge.h"
#include "game/levels/ForgeController.h"
#include "game/navigation/screens/ScreenKit.h"

namespace ForgeMenuBuilder {
namespace {
using ScreenKit::Child;
using ScreenKit::Label;
using ScreenKit::Picture;

void OpenButton(engine::Scene& scene, engine::GameObject& canvas, Forge& forge) {
  auto& button = Child(scene, canvas, "ForgeButton");
  forge.upgradeButtonImg = &button.AddComponent<engine::Image>();
  forge.menuButton = &button.AddComponent<engine::Button>();
  forge.menuButton->onClick.Subscribe([&forge] { forge.EnableMenu(); });
  forge.aNormalButtonSprite = engine::Sprites::Get("button_forge");
  forge.aPressedButtonSprite = engine::Sprites::Get("button_forge_pressed");
  forge.dNormalButtonSprite = engine::Sprites::Get("button_forge_off");
  forge.dPressedButtonSprite = engine::Sprites::Get("button_forge_off_pressed");
  // The button starts with the "off" look, before the forge has had a chance to choose between the
  // two sprite pairs.
  forge.upgradeButtonImg->sprite = forge.dNormalButtonSprite;
  Label(scene, button, "Label");
}

void ProductionBar(engine::Scene& scene, engine::GameObject& canvas, ForgeController& production) {
  auto& bar = Child(scene, canvas, "ForgeProduction");
  production.fillImg = &Picture(scene, bar, "Fill");
  // All four slots get the same sprite, so the fill looks alike whichever one is picked.
  production.fillSprites.assign(4, engine::Sprites::Get("forge_fill"));
  production.statusText = &Label(scene, bar, "Status");
}

void Choices(engine::Scene& scene, engine::GameObject& menu, Forge& forge) {
  auto& steps = Child(scene, menu, "Steps");
  forge.selectorTransform = &Child(scene, steps, "Selector").transform();  // first: drawn under the labels
  // Indexed by the same id that goes to ChangeMul, so the order matters: "Ten" is entry 1 and its
  // click calls ChangeMul(1). The list must have a name for each id up to kMaxMul.
  const char* names[] = {"One", "Ten", "Fifty", "Max"};
  for (int id = 0; id <= Forge::kMaxMul; ++id) {
    auto& choice = Child(scene, steps, names[id]);
    // The id is captured by value so that each button keeps its own number; a reference would
    // refer to a loop variable that is gone by the time of the click.
    choice.AddComponent<engine::Button>().onClick.Subscribe([&forge, id] { forge.ChangeMul(id); });
    forge.buttonsTransforms[static_cast<std::size_t>(id)] = &choice.transform();
  }
}
}  // namespace

void BuildControls(engine::Scene& scene, engine::GameObject& canvas, Forge& forge, ForgeController* production) {
  OpenButton(scene, canvas, forge);
  // Without a production controller the screen has just the button.
  if (production) ProductionBar(scene, canvas, *production);
}

void BuildMenu(engine::Scene& scene, engine::GameObject& canvas, Forge& forge, engine::Transform* gemsCounter) {
  auto& menu = ScreenKit::Popup(scene, canvas, "ForgeMenu", forge.menuAnims);
  forge.menu = &menu;
  forge.headerText = &Label(scene, menu, "Header");
  // Created before "LevelFill" so that it lies underneath: the part reaching past the current fill
  // stays visible.
  forge.levelBgFillImg = &Picture(scene, menu, "LevelFillAfter");
  forge.levelFillImg = &Picture(scene, menu, "LevelFill");
  Label(scene, menu, "IncomeCaption");
  forge.currIncomeText = &Label(scene, menu, "Income");
  forge.plusIncomeText = &Label(scene, menu, "PlusIncome");
  forge.boostText = &Label(scene, menu, "Boost");
  forge.gemsText = &Label(scene, menu, "Gems");
  Choices(scene, menu, forge);
  auto& pay = Child(scene, menu, "Pay");
  forge.upgradeButton = &pay.AddComponent<engine::Button>();
  // The image is named as the button's graphic explicitly, next to the sprite set for its disabled
  // state.
  forge.upgradeButton->targetGraphic = &pay.AddComponent<engine::Image>();
  forge.upgradeButton->spriteState.disabledSprite = engine::Sprites::Get("button_upgrade_off");  // the price reads on it
  forge.upgradeButton->onClick.Subscribe([&forge] { forge.Upgrade(); });
  forge.priceText = &Label(scene, pay, "Price");
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&forge] { forge.DisableMenu(); });
  forge.flyGem = &ScreenKit::FlyingIcon(scene, ScreenKit::FlightsLayer(scene, canvas), "ForgeFlyingGem", DropUIItem::Type::Crystall, "gem");
  // The pay button's transform is stored as a plain pointer, so the button must stay alive while
  // the forge uses it.
  forge.gemSpawnTransform = &pay.transform();
  forge.gemSpawnRadius = 60;
  // Stored as given, so a null counter reaches the forge as null.
  forge.gemTransform = gemsCounter;
}

}  // namespace ForgeMenuBuilder
