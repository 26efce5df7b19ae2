/*
 * Gathers the island's level buttons in Awake, so that Start can bring each one up to date.
 */
#include "game/navigation/LevelButtonsController.h"

#include "engine/core/GameObject.h"
#include "game/navigation/LevelButton.h"

void LevelButtonsController::Awake() {
  levelButtons.clear();
  for (engine::Transform* child : transform().children()) {
    // Children switched off at Awake are left out and never get StartUpdate.
    if (!child->gameObject().activeSelf()) continue;
    if (auto* button = child->gameObject().GetComponent<LevelButton>()) levelButtons.push_back(button);
  }
}

void LevelButtonsController::Start() {
  for (LevelButton* button : levelButtons) button->StartUpdate();
}

void LevelButtonsController::OnCloned(const engine::CloneMap& map) {
  for (LevelButton*& button : levelButtons) map.Remap(button);
}
