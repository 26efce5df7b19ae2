/*
 * Puts the chosen island and level into the shared session and then loads the level scene, falling
 * back to island 1, level 1 when the selection fails.
 */
#include "game/navigation/DirectLevelStart.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/navigation/GameScenes.h"
#include "game/navigation/LevelSelection.h"

void DirectLevelStart::Start() {
  CrossSceneData& session = CrossSceneData::Current();
  if (!LevelSelection::Select(session, island, level)) {
    engine::log::Warning("starting level 1 of island 1 instead");
    LevelSelection::Select(session, 1, 1);
  }
  session.restart = restart;
  engine::SceneManager::LoadScene(GameScenes::kLevelScene);
}
