/*
 * Creates the boost's controller, button and timer bar, hands the widgets to the controller and
 * applies the JSON layout at the end.
 */
#include "game/navigation/X2MoneyBuilder.h"

#include "engine/core/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/Text.h"
#include "game/bonuses/X2MoneyController.h"

#include <nlohmann/json.hpp>

namespace X2MoneyBuilder {

void Build(engine::Scene& scene) {
  engine::GameObject* canvas = nullptr;
  for (engine::Transform* root : scene.roots()) {
    // The loop doesn't stop at a match, so with two such roots the later one is used.
    if (root->gameObject().name() == "Canvas") canvas = &root->gameObject();
  }
  if (!canvas) return;
  const auto layout = engine::content::LoadJson("ui/x2_money.json");
  auto& controllerObject = scene.CreateObject("X2Money");
  auto& x2 = controllerObject.AddComponent<X2MoneyController>();
  // A file without this key leaves the component's own default.
  if (layout) x2.duration = layout->value("duration", x2.duration);
  auto& button = scene.CreateObject("X2MoneyButton", &canvas->transform());
  button.AddComponent<engine::Image>();
  // The handler keeps a reference to the controller, which therefore has to outlive the button.
  button.AddComponent<engine::Button>().onClick.Subscribe([&x2] { x2.Activate(); });
  scene.CreateObject("Label", &button.transform()).AddComponent<engine::Text>().text = "x2";
  x2.adButt = &button;
  auto& bar = scene.CreateObject("X2MoneyActive", &canvas->transform());
  bar.AddComponent<engine::Image>();
  x2.activeBar = &bar;
  x2.timerText = &scene.CreateObject("Timer", &bar.transform()).AddComponent<engine::Text>();
  // Without the file this step is skipped and the objects stay as they were created.
  if (layout) engine::ui::ApplyLayout(scene, *canvas, layout->value("elements", nlohmann::json::array()), "ui/x2_money.json");
}

}  // namespace X2MoneyBuilder
