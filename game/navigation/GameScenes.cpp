#include "game/navigation/GameScenes.h"

#include "game/economy/CrossSceneData.h"
#include "game/navigation/DirectLevelStart.h"
#include "game/navigation/LevelSceneBuilder.h"

namespace GameScenes {

void Register(engine::World& world, const Launch& launch) {
  world.RegisterScene(kLoadingScene, "Loading", [launch](engine::Scene& scene) {
    scene.CreateObject("CrossSceneData").AddComponent<CrossSceneData>();
    auto& start = scene.CreateObject("DirectLevelStart").AddComponent<DirectLevelStart>();
    start.island = launch.island;
    start.level = launch.level;
    start.restart = launch.restart;
  });
  world.RegisterScene(kLevelScene, "GAME", [](engine::Scene& scene) { LevelSceneBuilder::Build(scene); });
}

}  // namespace GameScenes
