/*
 * Builds the bonus controller, the button that opens its menu and the menu itself, all in one pass
 * over the scene. The controller comes first, because the widgets' handlers refer to it and its
 * text fields are filled in as the labels are made. The JSON file serves twice: its numbers tune
 * the controller at the start, and its elements go to the layout step once the objects exist.
 */
#include "game/navigation/screens/BonusPanelBuilder.h"

#include "engine/core/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutFile.h"
#include "game/bonuses/BonusController.h"
#include "game/navigation/screens/ScreenKit.h"

#include <nlohmann/json.hpp>

namespace BonusPanelBuilder {
namespace {
using namespace ScreenKit;

// Returns the first root with that name, or null, in which case Build leaves the scene untouched.
engine::GameObject* FindCanvas(engine::Scene& scene) {
  for (engine::Transform* root : scene.roots()) {
    if (root->gameObject().name() == "Canvas") return &root->gameObject();
  }
  return nullptr;
}

// One bonus: its name, its current value and the button that raises it by its step.
void Row(engine::Scene& scene, engine::GameObject& menu, const char* name, engine::Text*& stat, engine::Text*& step,
         BonusController& bonus, void (BonusController::*upgrade)()) {
  auto& row = Child(scene, menu, name);
  Label(scene, row, "Name");
  // `stat` and `step` are references to the controller's own pointers, so assigning them here
  // fills its fields.
  stat = &Label(scene, row, "Stat");
  auto& button = Child(scene, row, "Upgrade");
  button.AddComponent<engine::Image>();
  // The method pointer is copied into the handler, so one function serves both rows: the "Money"
  // row's click runs UpgradeMoney.
  button.AddComponent<engine::Button>().onClick.Subscribe([&bonus, upgrade] { (bonus.*upgrade)(); });
  step = &Label(scene, button, "Step");
}
}  // namespace

void Build(engine::Scene& scene) {
  engine::GameObject* canvas = FindCanvas(scene);
  if (!canvas) return;
  const auto layout = engine::content::LoadJson("ui/bonus_panel.json");
  auto& bonus = scene.CreateObject("Bonus").AddComponent<BonusController>();
  if (layout) {
    // Each key is optional and falls back to the value the controller already has.
    bonus.spawnRatePerc = layout->value("spawnRatePerc", bonus.spawnRatePerc);
    bonus.moneyPerc = layout->value("moneyPerc", bonus.moneyPerc);
    bonus.upgradeTime = layout->value("upgradeTime", bonus.upgradeTime);
  }
  auto& open = Child(scene, *canvas, "BonusButton");
  open.AddComponent<engine::Image>();
  open.AddComponent<engine::Button>().onClick.Subscribe([&bonus] { bonus.OpenMenu(); });
  Label(scene, open, "Label");
  auto& menu = Popup(scene, *canvas, "BonusMenu", bonus.menuAnims);
  bonus.menu = &menu;
  Label(scene, menu, "Title");
  auto& level = Child(scene, menu, "Level");
  Label(scene, level, "Name");
  bonus.levelText = &Label(scene, level, "Number");
  Row(scene, menu, "SpawnRate", bonus.spawnRateStatText, bonus.spawnRateUpgradeText, bonus, &BonusController::UpgradeRate);
  Row(scene, menu, "Money", bonus.moneyStatText, bonus.moneyUpgradeText, bonus, &BonusController::UpgradeMoney);
  auto& close = Child(scene, menu, "Close");
  close.AddComponent<engine::Image>();
  close.AddComponent<engine::Button>().onClick.Subscribe([&bonus] { bonus.CloseMenu(); });
  if (layout) engine::ui::ApplyLayout(scene, *canvas, layout->value("elements", nlohmann::json::array()), "ui/bonus_panel.json");
}

}  // namespace BonusPanelBuilder
