/*
 * Restores how many parts of the machine are open and switches the part objects to match. Awake
 * settles the count, Start collects the parts and applies it, and OpenPart raises it, applies it
 * again and stores it.
 */
#include "game/machine/Level.h"

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/camera/CameraMover.h"
#include "game/economy/CrossSceneData.h"
#include "game/machine/UphgradeButtonsController.h"

#include <algorithm>

void Level::Awake() {
  camPathes.clear();
  if (pathes) {
    for (engine::Transform* child : pathes->children()) {
      if (auto* path = child->gameObject().GetComponent<CameraPath>()) camPathes.push_back(path);
    }
  }
  const std::string key = PartsKey(CrossSceneData::Current().levelKey);
  // Deleted before the read below, so a restarted level begins with the fallback count.
  if (CrossSceneData::Current().restart) engine::Store().DeleteKey(key);
  // The preset count is capped by the number of camera paths: 3 parts with 2 paths give 2.
  const int fallback = std::min(partsOpen, static_cast<int>(camPathes.size()));
  partsOpen = engine::Store().GetInt(key, fallback);
}

void Level::Start() {
  levelParts.clear();
  if (partsTransform) {
    for (engine::Transform* child : partsTransform->children()) levelParts.push_back(&child->gameObject());
  }
  ApplyOpenParts();
  if (UphgradeButtonsController::instance)
    UphgradeButtonsController::instance->ReEnebleButtons(static_cast<int>(levelParts.size()));
}

void Level::ApplyOpenParts() {
  // Listeners run before the switching below, so they see the new partsOpen but the parts' earlier
  // active states.
  onPartsUpdate.Invoke();
  for (std::size_t i = 0; i < levelParts.size(); ++i) {
    levelParts[i]->SetActive(static_cast<int>(i) < partsOpen);
  }
}

void Level::OpenPart(int partNum) {
  // The count never shrinks here: asking for part 2 with 4 open keeps 4.
  if (partsOpen < partNum) {
    partsOpen = partNum;
    if (CameraMover::instance) CameraMover::instance->ResetPath();
  }
  ApplyOpenParts();
  engine::Store().SetInt(PartsKey(CrossSceneData::Current().levelKey), partsOpen);
}

void Level::DeleteData(const std::string& levelKey) { engine::Store().DeleteKey(PartsKey(levelKey)); }

void Level::OnCloned(const engine::CloneMap& map) {
  map.Remap(partsTransform);
  map.Remap(spawnTransform);
  map.Remap(pathes);
  for (auto*& part : levelParts) map.Remap(part);
  for (auto*& path : camPathes) map.Remap(path);
}
