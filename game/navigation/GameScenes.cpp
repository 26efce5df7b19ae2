/*
 * Registers a builder function for each of the three scenes, to be run when that scene is loaded.
 * The launch options are copied into these functions, so they still apply on later loads. The
 * loading scene sets up the long-lived services and then either shows the loading screen or places
 * the component that goes directly to a level.
 */
#include "game/navigation/GameScenes.h"

#include "game/balls/BallsInPlayKeeper.h"
#include "game/economy/CrossSceneData.h"
#include "game/idle/Notifications.h"
#include "game/navigation/DirectLevelStart.h"
#include "game/navigation/GameController.h"
#include "game/navigation/LevelSceneBuilder.h"
#include "game/navigation/LoadingSceneBuilder.h"
#include "game/navigation/MapSceneBuilder.h"
#include "game/navigation/screens/DeveloperMenuBuilder.h"
#include "game/services/ABTestingController.h"
#include "game/services/AdsController.h"
#include "game/services/AttributionAnalyticsManager.h"
#include "game/services/OldVersionChecker.h"
#include "game/services/RegionTool.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/LanguageController.h"

namespace GameScenes {
namespace {
// The services that live for the whole run are made here, once; later loads of this scene
// bring copies that remove themselves. The old-save check comes first: it may wipe what the
// others would read.
void KeptServices(engine::Scene& scene) {
  // CrossSceneData is made here, before any level starts, because the session's island and level
  // are kept in it.
  scene.CreateObject("OldVersionChecker").AddComponent<OldVersionChecker>();
  scene.CreateObject("GameController").AddComponent<GameController>();
  scene.CreateObject("CrossSceneData").AddComponent<CrossSceneData>();
  scene.CreateObject("AdsController").AddComponent<AdsController>();
  scene.CreateObject("ABTestingController").AddComponent<ABTestingController>();
  scene.CreateObject("TreckEventsController").AddComponent<TreckEventsController>();
  scene.CreateObject("AttributionAnalyticsManager").AddComponent<AttributionAnalyticsManager>();
  scene.CreateObject("LanguageController").AddComponent<LanguageController>();
  scene.CreateObject("Notifications").AddComponent<Notifications>();
  scene.CreateObject("RegionTool").AddComponent<RegionTool>();  // asked by the loading screen only
}
}  // namespace

void Register(engine::World& world, const Launch& launch) {
  // The options are captured by value: the function outlives this call, and a reference could
  // point at a launch object that is already gone.
  world.RegisterScene(kLoadingScene, "Loading", [launch](engine::Scene& scene) {
    KeptServices(scene);
    // The services come first on both paths, so a direct start has them too; only the loading
    // screen is left out.
    if (!launch.direct) return LoadingSceneBuilder::Build(scene);
    auto& start = scene.CreateObject("DirectLevelStart").AddComponent<DirectLevelStart>();
    // These fields are filled in while the scene is being built, before Start reads them to select
    // the level.
    start.island = launch.island;
    start.level = launch.level;
    start.restart = launch.restart;
  });
  // Only the two options this scene needs are copied. With the defaults, no developer menu and 0
  // balls, neither extra is added.
  world.RegisterScene(kLevelScene, "GAME", [developer = launch.developer, balls = launch.balls](engine::Scene& scene) {
    LevelSceneBuilder::Build(scene);
    if (developer) DeveloperMenuBuilder::Build(scene);
    if (balls > 0) scene.CreateObject("BallsInPlayKeeper").AddComponent<BallsInPlayKeeper>().target = balls;
  });
  world.RegisterScene(kMapScene, "Map", [](engine::Scene& scene) { MapSceneBuilder::Build(scene); });
}

}  // namespace GameScenes
