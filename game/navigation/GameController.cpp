#include "game/navigation/GameController.h"

#include "engine/core/KeptInstance.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/navigation/GameScenes.h"
#include "game/services/OldVersionChecker.h"

void GameController::Awake() { engine::KeepOnlyInstance(instance, *this); }

void GameController::OnDestroy() { engine::ForgetInstance(instance, *this); }

bool GameController::ResetData() {
  bool failed = false;
  const auto copy = OldVersionChecker::CopySave(failed);
  if (failed) return false;  // CopySave said why; nothing is wiped without its copy
  engine::Store().DeleteAll();
  // This version's own save: the next start must not take it for an earlier version's.
  engine::Store().SetInt(OldVersionChecker::kCheckKey, 1);
  engine::log::Warning("the player's data was wiped" + (copy.empty() ? std::string() : "; its copy is " + copy.string()));
  engine::SceneManager::LoadScene(GameScenes::kLevelScene);
  return true;
}
