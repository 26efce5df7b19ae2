#include "game/navigation/GameScenes.h"

#include "game/economy/CrossSceneData.h"
#include "game/services/ABTestingController.h"
#include "game/services/AdsController.h"
#include "game/services/TreckEventsController.h"
#include "game/idle/Notifications.h"
#include "game/navigation/DirectLevelStart.h"
#include "game/navigation/LevelSceneBuilder.h"
#include "game/ui/LanguageController.h"

namespace GameScenes {

void Register(engine::World& world, const Launch& launch) {
  world.RegisterScene(kLoadingScene, "Loading", [launch](engine::Scene& scene) {
    // The services that live for the whole run are made here, once; later loads of this scene
    // bring copies that remove themselves.
    scene.CreateObject("CrossSceneData").AddComponent<CrossSceneData>();
    scene.CreateObject("AdsController").AddComponent<AdsController>();
    scene.CreateObject("ABTestingController").AddComponent<ABTestingController>();
    scene.CreateObject("TreckEventsController").AddComponent<TreckEventsController>();
    scene.CreateObject("LanguageController").AddComponent<LanguageController>();
    scene.CreateObject("Notifications").AddComponent<Notifications>();
    auto& start = scene.CreateObject("DirectLevelStart").AddComponent<DirectLevelStart>();
    start.island = launch.island;
    start.level = launch.level;
    start.restart = launch.restart;
  });
  world.RegisterScene(kLevelScene, "GAME", [](engine::Scene& scene) { LevelSceneBuilder::Build(scene); });
}

}  // namespace GameScenes
