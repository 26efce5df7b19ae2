/*
 * Begins the level load with activation held back, then lets a coroutine release it once the
 * overlay has had 0.75 s of real time and one more frame.
 */
#include "game/navigation/LevelMenuController.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/navigation/GameScenes.h"

#include <string>

void LevelMenuController::Start() {
  engine::Time::SetTimeScale(1);
  if (gearsText) gearsText->text = std::to_string(engine::Store().GetInt("gears", 0));
}

void LevelMenuController::LoadGame() {
  if (ao_) return;  // one level at a time: a second tap while loading changes nothing
  if (loadingMenu) loadingMenu->SetActive(true);
  ao_ = engine::SceneManager::LoadSceneAsync(GameScenes::kLevelScene);
  // Without this a quick load would switch scenes before Activate allows it.
  ao_->allowSceneActivation = false;
  StartCoroutine(Activate());
}

engine::Routine LevelMenuController::Activate() {
  co_await engine::WaitForSecondsRealtime(kOverlaySeconds);
  co_await engine::NextFrame();
  ao_->allowSceneActivation = true;
}
