// The level scene as it is drawn: every piece of the open machine has a look, balls share one
// batch in their own colours, and a tap on the scene reaches the game through the input module.
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Text.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/machine/LevelController.h"
#include "game/navigation/LevelTapRouter.h"
#include "support/LevelSceneFixture.h"

#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

class LevelLooksTest : public testing_support::LevelSceneFixture {
 protected:
  // The looks of a level as a window draws it (headless runs leave out trails and tints).
  LevelLooksTest() { engine::RenderSettings::drawing = true; }
  ~LevelLooksTest() override { engine::RenderSettings::drawing = false; }

  void OpenEveryPart() {
    store_->SetInt("level_button_1_1level1parts", 6);
    for (int n = 1; n <= 6; ++n) store_->SetInt("level_button_1_1upgradeBut" + std::to_string(n) + "open", 1);
  }
  Level& CurrentLevel() { return *LevelController::instance->currLevel; }
};

TEST_F(LevelLooksTest, EverySolidPieceOfTheOpenPartsIsDrawnAtItsCollidersSize) {
  OpenEveryPart();
  StartLevel();
  std::vector<engine::BoxCollider*> boxes;
  std::vector<engine::CylinderCollider*> cylinders;
  CurrentLevel().partsTransform->gameObject().GetComponentsInChildren(boxes);
  CurrentLevel().partsTransform->gameObject().GetComponentsInChildren(cylinders);
  ASSERT_FALSE(boxes.empty());
  ASSERT_FALSE(cylinders.empty()) << "level 1 has pins and a wheel";
  int buckets = 0;
  for (const auto* box : boxes) {
    if (box->gameObject().name() == "Collector") {
      // A collector is drawn as a bucket of pieces without colliders: its trigger stays as it is.
      std::vector<engine::MeshRenderer*> pieces;
      box->gameObject().GetComponentsInChildren(pieces);
      EXPECT_GE(pieces.size(), 5u) << box->gameObject().Path();
      EXPECT_EQ(box->GetComponent<engine::MeshRenderer>(), nullptr);
      ++buckets;
      continue;
    }
    const auto* renderer = box->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << box->gameObject().Path();
    // A box, or an outlined piece's smoothed copy of one.
    EXPECT_EQ(renderer->mesh->positions, engine::Mesh::Primitive(engine::PrimitiveType::Box)->positions)
        << box->gameObject().Path();
    EXPECT_EQ(renderer->meshScale, box->size()) << box->gameObject().Path();
  }
  for (const auto* cylinder : cylinders) {
    const auto* renderer = cylinder->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << cylinder->gameObject().Path();
    EXPECT_FLOAT_EQ(renderer->meshScale.x, cylinder->radius() * 2);
    EXPECT_FLOAT_EQ(renderer->meshScale.y, cylinder->height());
  }
  EXPECT_EQ(buckets, static_cast<int>(CurrentLevel().partsTransform->children().size()));
  const auto& levelChildren = CurrentLevel().transform().children();
  EXPECT_TRUE(std::any_of(levelChildren.begin(), levelChildren.end(),
                          [](const engine::Transform* t) { return t->gameObject().name() == "Chute"; }))
      << "the balls come from a chute";
}

TEST_F(LevelLooksTest, PartsTakeTheColourOfTheirShapeFile) {
  StartLevel();
  // Part 1 of level 1 is a ramp: content/parts/ramp.json says "#F2A541".
  const engine::GameObject* board = nullptr;
  for (engine::Transform* child : CurrentLevel().partsTransform->GetChild(0)->children()) {
    if (child->gameObject().name() == "Board") board = &child->gameObject();
  }
  ASSERT_NE(board, nullptr);
  const engine::Color c = board->GetComponent<engine::MeshRenderer>()->color();
  EXPECT_NEAR(c.r, 0xF2 / 255.0f, 1e-3f);
  EXPECT_NEAR(c.g, 0xA5 / 255.0f, 1e-3f);
  EXPECT_NEAR(c.b, 0x41 / 255.0f, 1e-3f);
}

TEST_F(LevelLooksTest, BallsAreOneBatchInTheirOwnColoursAndTheWholeFrameTakesFewCalls) {
  OpenEveryPart();
  StartLevel();
  engine::NullRenderer renderer;
  renderer.buildFrames = true;
  renderer.AttachTo(*world);
  BallsSpawner& spawner = *BallsSpawner::instance;
  std::vector<Ball*> balls;
  for (int i = 0; i < 40; ++i) {
    engine::GameObject& ball = engine::Instantiate(*spawner.ball, spawner.parent);
    ball.transform().SetPosition({-1.6f + 0.4f * static_cast<float>(i % 9), -0.5f - 0.5f * static_cast<float>(i / 9), 0});
    ball.SetActive(true);
    balls.push_back(ball.GetComponent<Ball>());
  }
  balls[3]->color = {0.2f, 0.9f, 0.3f, 1};
  Frames(1);
  // Plain balls share one batch, gold ones (some of the 40 roll gold) their polished one.
  int sphereBatches = 0;
  uint32_t spheres = 0;
  for (const engine::DrawBatch& batch : renderer.frame().scene.opaque) {
    if (batch.mesh != engine::Mesh::Primitive(engine::PrimitiveType::Sphere)) continue;
    ++sphereBatches;
    spheres += batch.instanceCount;
  }
  EXPECT_LE(sphereBatches, 2);
  EXPECT_GE(spheres, 40u);
  const engine::Color shown = balls[3]->GetComponent<engine::MeshRenderer>()->color();
  EXPECT_FLOAT_EQ(shown.g, 0.9f) << "the renderer follows Ball::color";
  // The outlined props take three more (their smoothed meshes and their ink), the merged truss one.
  EXPECT_LE(renderer.lastFrame().drawCalls, 16);
  EXPECT_GT(renderer.lastFrame().uiQuads, 20) << "the HUD is laid out and drawn";
}

TEST_F(LevelLooksTest, ATapOnTheMachineSpeedsTheGameUpAndATapOnTheStripDoesNot) {
  StartLevel();
  Frames(5);
  BallsSpeedSpawnController& speed = *BallsSpeedSpawnController::instance;
  auto& input = world->GetModule<engine::InputSystem>();
  auto tap = [&](engine::Vec2 at) {
    input.Process({engine::InputEventType::PointerDown, 1, engine::PointerKind::Touch, at, 0});
    input.Process({engine::InputEventType::PointerUp, 1, engine::PointerKind::Touch, at, 50'000});
  };
  const float before = speed.currSpeed;
  tap({540, 1000});  // the middle of the screen: the machine
  EXPECT_FLOAT_EQ(speed.currSpeed, before + speed.incrPerClick);
  tap({540, 120});  // the strip at the bottom of the screen
  EXPECT_FLOAT_EQ(speed.currSpeed, before + speed.incrPerClick);
  auto* router = engine::Camera::main()->GetComponent<LevelTapRouter>();
  ASSERT_NE(router, nullptr);
  EXPECT_EQ(router->taps, 1);
}

}  // namespace
