/*
 * Puts a MapStarsMenu on the top bar, builds its popup with four star upgrade panels, and turns
 * the four currency rows into buttons that open it. One loop index picks a row, its star picture
 * and its entry in the stars controller, so all three must follow the same currency order. Each
 * row's star becomes the landing point of one hidden flying icon.
 */
#include "game/navigation/screens/MapStarMenuBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/MapStarsMenu.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/navigation/screens/StarUpgradePanelBuilder.h"

#include <string>

namespace MapStarMenuBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& topBar, LevelMenuStarsController& stars,
           const std::array<engine::GameObject*, 4>& rows, const std::array<engine::GameObject*, 4>& rowStars) {
  auto& controller = topBar.AddComponent<MapStarsMenu>();
  auto& menu = Popup(scene, canvas, "StarMenu", controller.menuAnims);
  controller.menu = &menu;
  Label(scene, menu, "Title");
  auto& panels = Child(scene, menu, "Upgrades");
  for (int currency = 0; currency < 4; ++currency) {
    auto& panel = StarUpgradePanelBuilder::Build(scene, panels, currency, true);
    Picture(scene, panel.gameObject(), "Star");  // the layout gives each its colour's star
  }
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&controller] { controller.DisableMenu(); });
  // Icons rise from under the top bar and land on their rows' stars, over the menu they were
  // bought in and its dimmed backdrop.
  stars.gemSpawnTransform = &Child(scene, canvas, "StarsSpawn").transform();
  // A layer already made on this canvas is returned here, so the icons share it with other
  // builders.
  auto& flights = FlightsLayer(scene, canvas);
  for (int id = 0; id < 4; ++id) {
    // All four pointers in both arrays must be set, since they are dereferenced directly.
    engine::GameObject& row = *rows[static_cast<std::size_t>(id)];
    row.AddComponent<engine::Button>().onClick.Subscribe([&controller] { controller.EnableMenu(); });
    auto& bar = stars.starBars[static_cast<std::size_t>(id)];
    bar.starTransform = &rowStars[static_cast<std::size_t>(id)]->transform();
    bar.flyStar = &FlyingIcon(scene, flights, "FlyStar" + std::to_string(id), DropUIItem::Type::MainMenuStar);
  }
}

}  // namespace MapStarMenuBuilder
