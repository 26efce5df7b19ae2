/*
 * Fills a given page with one marker per prestige step, the two income texts and a buy bar, and
 * stores the parts the controller works with in its fields. The buy button calls Upgrade on that
 * controller, which must outlive it.
 */
#include "game/navigation/screens/PrestigePageBuilder.h"

#include "engine/ui/Button.h"
#include "game/bonuses/PrestigeLevel.h"
#include "game/navigation/screens/ScreenKit.h"

#include <string>

namespace PrestigePageBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& page, PrestigeController& prestige) {
  auto& levels = Child(scene, page, "Levels");
  prestige.levelsTransform = &levels.transform();
  // Names count from 1 up to and including kSteps; the layout finds objects by name, so changing
  // the numbering would detach the markers from their looks.
  for (int n = 1; n <= PrestigeController::kSteps; ++n) {
    auto& marker = Child(scene, levels, "Level" + std::to_string(n)).AddComponent<PrestigeLevel>();
    marker.activeObj = &Child(scene, marker.gameObject(), "Reached");
    marker.lvlText = &Label(scene, marker.gameObject(), "Number");
  }
  prestige.currIncomeText = &Label(scene, page, "Now");
  prestige.newIncomeText = &Label(scene, page, "Next");
  Label(scene, page, "Explain");
  auto& bar = Child(scene, page, "Buy");
  prestige.purchaseBar = &bar;
  auto& button = Child(scene, bar, "Button");
  prestige.upgradeButton = &button.AddComponent<engine::Button>();
  prestige.upgradeButton->onClick.Subscribe([&prestige] { prestige.Upgrade(); });
  prestige.priceText = &Label(scene, button, "Price");
}

}  // namespace PrestigePageBuilder
