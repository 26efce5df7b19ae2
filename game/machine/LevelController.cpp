/*
 * On waking, destroys the levels of other islands, switches off the current island's levels except
 * the chosen one, and keeps that one as currLevel for Current() to hand out.
 */
#include "game/machine/LevelController.h"

#include "engine/core/World.h"
#include "game/economy/CrossSceneData.h"

void LevelController::Awake() {
  instance = this;
  levelsCount = levelsTransform ? levelsTransform->childCount() : 0;
  const CrossSceneData& session = CrossSceneData::Current();
  for (std::size_t w = 0; w < worlds.size(); ++w) {
    // Session numbers start at 1 and indices at 0: world 2 is worlds[1].
    const bool currentIsland = static_cast<int>(w) + 1 == session.world;
    for (std::size_t l = 0; l < worlds[w].lvls.size(); ++l) {
      Level* level = worlds[w].lvls[l];
      if (!level) continue;
      if (!currentIsland) {
        engine::Destroy(level->gameObject());
        continue;
      }
      const bool chosen = static_cast<int>(l) + 1 == session.lvl;
      level->gameObject().SetActive(chosen);
      if (chosen) currLevel = level;
    }
  }
}

void LevelController::OnDestroy() {
  // Another controller may have taken over `instance` by now; its registration must stay.
  if (instance == this) instance = nullptr;
}
