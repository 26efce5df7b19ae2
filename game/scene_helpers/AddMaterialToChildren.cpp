/*
 * Collects the renderers once, in Start, and appends the same shared material to those that pass,
 * so renderers added later get no coat.
 */
#include "game/scene_helpers/AddMaterialToChildren.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

bool AddMaterialToChildren::Skipped(std::string_view name) {
  // Names must match whole: "Light 1" is skipped, "Light 2" is not.
  for (std::string_view bare : {"Level_1_5", "Level_1_7", "Light", "Lamp", "Light 1"}) {
    if (name == bare) return true;
  }
  return false;
}

void AddMaterialToChildren::Start() {
  if (!material) return;
  std::vector<engine::MeshRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers) {
    if (!renderer->material || Skipped(renderer->material->name)) continue;
    renderer->moreMaterials.push_back(material);
  }
}
