// The way through the game's scenes: loading with its waits and its consent gate, the map, a
// level and back; and the old save's level count turned into gears on the way.
#include "engine/store/KeyValueStore.h"
#include "game/economy/CrossSceneData.h"
#include "game/machine/LevelController.h"
#include "game/navigation/GameScenes.h"
#include "game/navigation/LevelButton.h"
#include "game/navigation/LevelButtonsController.h"
#include "game/navigation/LoadingController.h"
#include "game/navigation/World.h"
#include "game/navigation/Worlds.h"
#include "game/services/ABTestingController.h"
#include "game/services/GDPRController.h"
#include "game/ui/SettingsController.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class SceneFlowTest : public testing_support::WorldFixture {
 protected:
  void Launch() {
    GameScenes::Register(*world, {.direct = false});
    world->LoadSceneNow(GameScenes::kLoadingScene);
  }
  int SceneIndex() { return scene().buildIndex(); }
  // Seconds until the map is the active scene (at most `limit`).
  double SecondsToMap(double limit) {
    double waited = 0;
    while (SceneIndex() != GameScenes::kMapScene && waited < limit) {
      Frames(1);
      waited += kFrame / 1e6;
    }
    return waited;
  }
};

TEST_F(SceneFlowTest, AFreshPlayerAcceptsThenGoesFromTheMapToLevelOneAndHome) {
  Launch();
  // No geolocation answer: the country is unknown and consent is asked of everyone.
  Seconds(5);
  ASSERT_NE(GDPRController::instance, nullptr);
  EXPECT_TRUE(GDPRController::instance->gdprCanvas->activeSelf());
  EXPECT_EQ(SceneIndex(), GameScenes::kLoadingScene);
  EXPECT_NEAR(LoadingController::instance->loadingProgress, 0.75f, 1e-4);
  Seconds(10);
  EXPECT_EQ(SceneIndex(), GameScenes::kLoadingScene) << "the loading waits for consent";

  GDPRController::instance->acceptToggle->SetIsOn(true);
  EXPECT_TRUE(GDPRController::instance->okButton->interactable);
  GDPRController::instance->Accept();
  // The remote values are already known (no address to ask): 1.5 s, not the 3 s limit.
  EXPECT_NEAR(SecondsToMap(5), 1.5, 0.1);
  ASSERT_EQ(SceneIndex(), GameScenes::kMapScene);
  Frames(2);
  EXPECT_EQ(engine::Store().GetInt(GDPRController::kAcceptedKey, 0), 1);

  World& meadow = *Worlds::instance->worlds.at(0);
  LevelButton& level1 = *meadow.levelButtonsController->levelButtons.at(0);
  EXPECT_EQ(level1.state, LevelButton::State::open) << "island 1 level 1 is open on a fresh save";
  level1.TriggerPopup();
  EXPECT_TRUE(meadow.popup->activeSelf());
  level1.Play();
  Seconds(1);
  ASSERT_EQ(SceneIndex(), GameScenes::kLevelScene);
  EXPECT_EQ(LevelController::instance->lvl, 1);
  EXPECT_EQ(engine::Store().GetInt("firstPlayFromLevelMenu", 0), 1);

  SettingsController::instance->Home();
  Frames(2);
  EXPECT_EQ(SceneIndex(), GameScenes::kMapScene);
}

TEST_F(SceneFlowTest, ConsentGivenEarlierIsNotAskedAgainAndSlowValuesWaitAtMostThreeSeconds) {
  engine::Store().SetInt(GDPRController::kAcceptedKey, 1);
  Launch();
  Frames(1);
  ABTestingController::instance->done = false;  // as a fetch that never answers
  const double toMap = SecondsToMap(12);
  // 2 s still, 2 s ramp, then the 3 s limit.
  EXPECT_NEAR(toMap, 7.0, 0.2);
  EXPECT_FALSE(GDPRController::instance != nullptr && GDPRController::instance->gdprCanvas->activeSelf());
}

TEST_F(SceneFlowTest, AnOldSavesLevelBecomesGearsUntilALevelIsStartedFromTheMap) {
  struct Case {
    bool hasLvl;
    int oneLevelFinished;
    int gearsAfter;
  };
  for (const Case c : {Case{true, 0, 4}, Case{true, 1, 7}, Case{false, 0, 7}}) {
    engine::Store().DeleteAll();
    engine::Store().SetInt("gears", 7);
    if (c.hasLvl) engine::Store().SetInt("lvl", 5);
    engine::Store().SetInt("onelevelfinished", c.oneLevelFinished);
    LoadingController::MigrateOldSave();
    EXPECT_EQ(engine::Store().GetInt("gears", 0), c.gearsAfter) << c.hasLvl << " " << c.oneLevelFinished;
  }
}

}  // namespace
