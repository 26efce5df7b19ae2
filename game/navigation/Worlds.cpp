/*
 * Collects the World components found on the direct children of one transform at Awake and passes
 * calls on to that list, reachable through the static instance.
 */
#include "game/navigation/Worlds.h"

#include "engine/core/GameObject.h"
#include "game/navigation/LevelButton.h"
#include "game/navigation/LevelButtonsController.h"
#include "game/navigation/World.h"

void Worlds::Awake() {
  instance = this;
  worlds.clear();
  if (!worldsTransform) return;
  for (engine::Transform* child : worldsTransform->children()) {
    if (auto* world = child->gameObject().GetComponent<World>()) worlds.push_back(world);
  }
}

void Worlds::OnCloned(const engine::CloneMap& map) {
  map.Remap(worldsTransform);
  // Each pointer is taken by reference, so Remap works on the list's own entries.
  for (World*& world : worlds) map.Remap(world);
}

void Worlds::DisablePopups() {
  for (World* world : worlds) {
    world->DisablePopup();
    world->HidePopup();
    // Skips only the level buttons; the world's own popup is already handled.
    if (!world->levelButtonsController) continue;
    for (LevelButton* button : world->levelButtonsController->levelButtons) button->HideOwnPopup();
  }
}

void Worlds::UpdateWorldsPrice() {
  for (World* world : worlds) world->UpdatePrice();
}
