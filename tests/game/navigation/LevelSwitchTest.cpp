// The arrows to the neighbouring levels: what they switch to, and when they do nothing; what a
// level scene takes from its own data file when it is built.
#include "engine/physics/Physics.h"
#include "game/economy/CrossSceneData.h"
#include "game/machine/LevelController.h"
#include "game/navigation/MultisceneController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class LevelSwitchTest : public testing_support::LevelSceneFixture {
 protected:
  MultisceneController& Arrows() { return *MultisceneController::instance; }
  int LevelShown() const { return LevelController::instance->lvl; }
};

TEST_F(LevelSwitchTest, TheArrowsMoveOneLevelAndReloadTheLevelScene) {
  StartLevel(1, 1);
  EXPECT_EQ(Arrows().leftImg->color.a, MultisceneController::kDimmedAlpha);  // nothing left of level 1
  EXPECT_EQ(Arrows().rightImg->color.a, 1.0f);
  Arrows().AddScene();  // in the first half second: ignored
  Seconds(0.6);
  EXPECT_FALSE(Arrows().loading);
  Arrows().MinusScene();  // no level 0
  EXPECT_FALSE(Arrows().loading);

  Arrows().AddScene();
  Arrows().AddScene();  // a second tap during the switch: ignored
  EXPECT_TRUE(Arrows().topRaycaster->activeSelf());
  Seconds(1);
  EXPECT_EQ(CrossSceneData::Current().lvl, 2);
  EXPECT_EQ(CrossSceneData::Current().levelKey, "level_button_2_1");
  EXPECT_EQ(LevelShown(), 2);
  EXPECT_TRUE(MultisceneController::switched);
  EXPECT_EQ(MultisceneController::switchDir, MultisceneController::SwitchDir::Right);
  EXPECT_FALSE(Arrows().loading) << "a fresh scene";

  Seconds(0.6);
  Arrows().AddScene();
  Seconds(1);
  EXPECT_EQ(LevelShown(), 3);
  EXPECT_EQ(Arrows().rightImg->color.a, MultisceneController::kDimmedAlpha);  // the island's last
  Seconds(0.6);
  Arrows().AddScene();
  Seconds(1);
  EXPECT_EQ(LevelShown(), 3);
  Arrows().MinusScene();
  Seconds(1);
  EXPECT_EQ(LevelShown(), 2);
  EXPECT_EQ(MultisceneController::switchDir, MultisceneController::SwitchDir::Left);
}

TEST_F(LevelSwitchTest, EachLevelSceneTakesItsOwnSolverPassesAndTheDefaultWhereItNamesNone) {
  // A water level asks for fewer; a plain level built after it must not keep them.
  StartLevel(2, 1);
  EXPECT_EQ(engine::Physics::solverIterations(), 5);
  StartLevel(1, 1);
  EXPECT_EQ(engine::Physics::solverIterations(), engine::PhysicsWorld::kDefaultSolverIterations);
  StartLevel(4, 3);
  EXPECT_EQ(engine::Physics::solverIterations(), 5);
}

}  // namespace
