#include "game/navigation/MultisceneController.h"

#include "engine/core/World.h"
#include "game/economy/CrossSceneData.h"
#include "game/machine/LevelController.h"
#include "game/navigation/GameScenes.h"

void MultisceneController::Start() {
  const int lvl = CrossSceneData::Current().lvl;
  if (lvl == 1) {
    if (leftImg) leftImg->color.a = kDimmedAlpha;
  } else if (lvl == LevelsOfIsland()) {
    if (rightImg) rightImg->color.a = kDimmedAlpha;
  }
  StartCoroutine(AllowSwitchLater());
}

engine::Routine MultisceneController::AllowSwitchLater() {
  co_await engine::WaitForSecondsRealtime(kSwitchDelaySeconds);
  canSwitch = true;
}

int MultisceneController::LevelsOfIsland() {
  const LevelController* levels = LevelController::instance;
  const int island = CrossSceneData::Current().world;
  if (!levels || island < 1 || island > static_cast<int>(levels->worlds.size())) return 1;
  return static_cast<int>(levels->worlds[static_cast<std::size_t>(island - 1)].lvls.size());
}

void MultisceneController::AddScene() {
  if (loading || !canSwitch || CrossSceneData::Current().lvl >= LevelsOfIsland()) return;
  loading = true;
  StartCoroutine(Switch(SwitchDir::Right));
}

void MultisceneController::MinusScene() {
  if (loading || !canSwitch || CrossSceneData::Current().lvl <= 1) return;
  loading = true;
  StartCoroutine(Switch(SwitchDir::Left));
}

engine::Routine MultisceneController::Switch(SwitchDir dir) {
  switchDir = dir;
  if (topRaycaster) topRaycaster->SetActive(true);
  co_await engine::WaitForSecondsRealtime(kSlideSeconds);
  co_await engine::NextFrame();
  CrossSceneData& session = CrossSceneData::Current();
  session.SetLevel(session.lvl + (dir == SwitchDir::Right ? 1 : -1));
  switched = true;
  // The level scene is built from its data files in a few milliseconds, so it is loaded here
  // rather than kept ready in the background from the scene's start.
  engine::World::current()->LoadScene(GameScenes::kLevelScene);  // at the end of this frame
}
