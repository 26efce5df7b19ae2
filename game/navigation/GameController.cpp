#include "game/navigation/GameController.h"

#include "engine/core/KeptInstance.h"
#include "engine/store/KeyValueStore.h"
#include "game/navigation/GameScenes.h"

void GameController::Awake() { engine::KeepOnlyInstance(instance, *this); }

void GameController::OnDestroy() { engine::ForgetInstance(instance, *this); }

void GameController::ResetData() {
  engine::Store().DeleteAll();
  engine::SceneManager::LoadScene(GameScenes::kLevelScene);
}
