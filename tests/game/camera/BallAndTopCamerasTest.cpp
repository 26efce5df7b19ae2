// The cameras beside the machine view: the view from behind a ball (its button, the rig that
// follows the last ball, free look within its pitch range, the zoom toggle, taps cast through
// it) and the top-down camera's pinch and twist.
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/balls/BallsSpawner.h"
#include "game/bonuses/BallBonus.h"
#include "game/camera/CameraMoverBall.h"
#include "game/camera/LerpFollow.h"
#include "game/camera/ThirdCamController.h"
#include "game/camera/TopCameraController.h"
#include "game/camera/ZoomController.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/ui/TutorController.h"
#include "CameraFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace camera_tests;

class BallCameraTest : public CameraFixture {
 protected:
  // The tutorial flag is static and outlives the world, so it is cleared here even when a failed
  // assertion leaves a test early.
  ~BallCameraTest() override { TutorController::onTutor = false; }
  ThirdCamController& view() { return *ThirdCamController::instance; }
  engine::GameObject& rig() { return *view().cam3rdP; }
};

TEST_F(BallCameraTest, TheCameraButtonSwitchesToTheBallsViewExceptDuringATutorial) {
  StartLevel();
  Play(30);  // a ball or two released
  engine::Camera* machineView = engine::Camera::main();
  TutorController::onTutor = true;
  view().EnableDisable();
  EXPECT_FALSE(view().onView) << "the tutorial keeps the machine view";
  TutorController::onTutor = false;
  view().EnableDisable();
  Play(1);
  ASSERT_TRUE(view().onView);
  EXPECT_TRUE(rig().activeSelf());
  EXPECT_TRUE(view().zoomButton->activeSelf());
  EXPECT_EQ(view().buttImg->sprite, view().activeSprite);
  ASSERT_NE(engine::Camera::main(), machineView) << "the ball's camera is the one drawn";
  EXPECT_EQ(engine::Camera::main(), CameraMoverBall::instance->raycastCam);
  // Both the current and the target position are moved, so the zero expected below can come only
  // from the switch back, not from easing that was already under way.
  CameraMover::instance->targetX = CameraMover::instance->x = 2.5f;  // drifted on meanwhile
  view().EnableDisable();
  EXPECT_FLOAT_EQ(CameraMover::instance->x, 0) << "back on the machine, it shows the newest part again";
  EXPECT_FALSE(rig().activeSelf());
  EXPECT_EQ(engine::Camera::main(), machineView);
  EXPECT_EQ(view().buttImg->sprite, view().notActiveSprite);
}

TEST_F(BallCameraTest, TheRigFollowsTheLastBallAndTakesUpTheNextWhenItLeaves) {
  OpenParts(1);
  StartLevel();
  Play(90);
  view().EnableDisable();
  Play(1);
  BallsSpawner& spawner = *BallsSpawner::instance;
  LerpFollow& follow = *rig().GetComponent<LerpFollow>();
  ASSERT_NE(spawner.lastBall, nullptr);
  EXPECT_EQ(follow.target, &spawner.lastBall->transform());
  // Half a second for the rig to catch up. It trails its target rather than sitting on it, so the
  // check allows a distance of up to 1.5.
  Play(30);
  EXPECT_LT(Vec3::Distance(rig().transform().position(), follow.target->position()), 1.5f);
  engine::GameObject* gone = &follow.target->gameObject();  // the ball leaves the machine
  gone->SetActive(false);
  // Play counts frames, 60 to the second, so this waits at most two seconds. The loop stops as
  // soon as the spawner names another ball, and the assertion after it catches a wait that ran
  // out.
  for (int i = 0; i < 120 && spawner.lastBall == gone; ++i) Play(1);  // until the next ball is released
  ASSERT_NE(spawner.lastBall, gone);
  Play(1);
  EXPECT_EQ(follow.target, &spawner.lastBall->transform());
}

TEST_F(BallCameraTest, OnADummyLevelTheViewStartsOnTheNextBallFromTheTop) {
  store_->SetInt("level_button_1_4level1parts", 1);
  store_->SetInt("level_button_1_4upgradeBut1open", 1);
  store_->SetInt("firstGold", 1);
  StartLevel(4, 1);
  DummyBallsSpawner& spawner = *DummyBallsSpawner::instance;
  // Waits up to ten seconds for a ball that is really in play, because the spawner's last ball may
  // be unset or inactive at first.
  for (int i = 0; i < 600 && !(spawner.lastBall && spawner.lastBall->activeInHierarchy()); ++i) Play(1);
  engine::GameObject* held = spawner.lastBall;
  ASSERT_NE(held, nullptr);
  ASSERT_TRUE(held->activeInHierarchy());
  // The pool is counted just before the switch, with no frame in between, so the one extra ball
  // can only be the one the switch sent back.
  const std::size_t pooled = spawner.ballsQueue.size();
  view().EnableDisable();
  EXPECT_FALSE(held->activeSelf()) << "the last ball went back to the pool";
  EXPECT_EQ(spawner.ballsQueue.size(), pooled + 1);
  for (int i = 0; i < 600 && spawner.lastBall == held; ++i) Play(1);
  ASSERT_NE(spawner.lastBall, held);
  Play(1);
  EXPECT_EQ(rig().GetComponent<LerpFollow>()->target, &spawner.lastBall->transform());
}

TEST_F(BallCameraTest, TheBallsViewCutsAwayTheBoardsInFrontOfItAndLeavesThemWholeWhenOff) {
  StartLevel();
  const auto& boards = *scene().Find("Board")->GetComponent<engine::MeshRenderer>()->material;
  view().EnableDisable();
  Play(2);
  const engine::Transform& eye = CameraMoverBall::instance->raycastCam->transform();
  const engine::Vector4 plane = boards.GetVector("_Plane");
  const Vec3 normal{plane.x, plane.y, plane.z};
  EXPECT_NEAR(Vec3::Dot(normal, eye.forward()), 1, 1e-4f) << "the cut faces along the view";
  // The plane holds a normal in x, y, z and an offset in w. The sum is negative on the side that
  // is cut and positive on the side that is kept.
  auto side = [&](Vec3 p) { return Vec3::Dot(normal, p) + plane.w; };
  EXPECT_LT(side(eye.position() + eye.forward() * 2), 0) << "close in front of the camera: cut";
  EXPECT_GT(side(rig().transform().position()), 0) << "the ball's place: kept";
  view().EnableDisable();
  // With all four components at zero the sum is zero for every point, so no point falls on the
  // negative side.
  const engine::Vector4 off = boards.GetVector("_Plane");
  EXPECT_EQ(off.x + off.y + off.z + off.w, 0) << "the machine view cuts nothing";
}

TEST_F(BallCameraTest, FreeLookTurnsWithTheFingerAndPitchesOnlySoFar) {
  StartLevel();
  view().EnableDisable();
  Play(1);
  CameraMoverBall& look = *CameraMoverBall::instance;
  EXPECT_TRUE(look.active);
  const Vec2 start{540, 800};
  Finger(InputEventType::PointerDown, 1, start);
  Play(1);
  Slide(1, start, {200, 0}, 4);
  EXPECT_GT(look.targetX, 0);
  // The drags are far longer than the pitch range needs, so the target must stop exactly at its
  // limit. The second starts where the first ended and goes 3000 back, from 1500 up to 1500 down,
  // to reach the opposite limit.
  Slide(1, start + Vec2{200, 0}, {0, 1500}, 4);
  EXPECT_FLOAT_EQ(look.targetY, CameraMoverBall::kHighestPitch);
  Slide(1, start + Vec2{200, 1500}, {0, -3000}, 6);
  EXPECT_FLOAT_EQ(look.targetY, CameraMoverBall::kLowestPitch);
  Finger(InputEventType::PointerUp, 1, start + Vec2{200, -1500});
  Play(120);
  EXPECT_FALSE(look.dragging);
  // The eased angle has the opposite sign to the target, hence the minus. Two seconds after the
  // finger lifts it has settled there.
  EXPECT_NEAR(look.y, -CameraMoverBall::kLowestPitch, 0.1f);
}

TEST_F(BallCameraTest, ATapIsCastThroughTheBallsCamera) {
  StartLevel();
  view().EnableDisable();
  Play(20);
  BallsSpawner& spawner = *BallsSpawner::instance;
  // Holds back the machine's own balls, so that no new one is released while the test places its
  // ball.
  spawner.respawnDelay = 1e9f;
  engine::Camera& seen = *CameraMoverBall::instance->raycastCam;
  // The ball sits three units straight ahead of the ball's camera, and its screen point is taken
  // from that same camera. The tap lands on it only if the ray is cast through this view.
  const Vec3 at = seen.transform().position() + seen.transform().forward() * 3;
  BallBonus& bonus = *spawner.SpawnNewGoldBall(at, {}, BallBonus::GoldType::Gold2P).GetComponent<BallBonus>();
  const Vec3 screen = seen.WorldToScreenPoint(at);
  Finger(InputEventType::PointerDown, 1, {screen.x, screen.y});
  Finger(InputEventType::PointerUp, 1, {screen.x, screen.y});
  EXPECT_EQ(bonus.clicks, 1);
}

TEST_F(BallCameraTest, TheZoomButtonEasesTheViewBetweenCloseAndWide) {
  StartLevel();
  view().EnableDisable();
  ZoomController& zoom = *view().zoomButton->GetComponent<ZoomController>();
  Play(120);
  EXPECT_FLOAT_EQ(zoom.cam->fieldOfView, zoom.zoomInVal);
  EXPECT_EQ(zoom.zoomImg->sprite, zoom.zoomOutSprite);
  zoom.ChangeZoom();
  Play(6);  // a tenth of a second at zoomSpeed degrees per second
  // Only the first six frames are measured, while the field of view is still moving. The later
  // check, after two more seconds, shows that it stops at the wide value without overshooting.
  EXPECT_NEAR(zoom.cam->fieldOfView, zoom.zoomInVal + zoom.zoomSpeed * 0.1f, 0.2f);
  Play(120);
  EXPECT_FLOAT_EQ(zoom.cam->fieldOfView, zoom.ZoomOutVal);
  EXPECT_EQ(zoom.zoomImg->sprite, zoom.zoomInSprite);
}

class TopCameraTest : public CameraFixture {
 protected:
  // The object is switched on here before its controller is handed out, so a test must call this
  // before it plays frames or places fingers.
  TopCameraController& top() {
    engine::GameObject& object = *scene().Find("TopCamera");
    object.SetActive(true);
    return *object.GetComponent<TopCameraController>();
  }
  float Roll(const TopCameraController& t) {
    const Vec3 up = t.transform().up();
    const Vec3 right = t.transform().right();
    // Twist about the view axis, read from how high the right and up axes point. It is zero while
    // the right axis is level, and raising or lowering the camera does not change it.
    return std::atan2(right.y, up.y);
  }
};

TEST_F(TopCameraTest, FingersThatStartCloseOnlyPinchUntilPlacedAgain) {
  StartLevel();
  TopCameraController& camera = top();
  Play(1);
  const float height = camera.transform().position().y;
  const float roll = Roll(camera);
  // Close together, then spread and turned: a pinch, no twist.
  Finger(InputEventType::PointerDown, 1, {500, 1000});
  Finger(InputEventType::PointerDown, 2, {540, 1000});
  Play(1);
  // The fingers start 40 apart and end about 303 apart, while the line between them turns by some
  // 82 degrees. Even so large a turn must leave the roll alone, because the starting gap decides.
  Slide(2, {540, 1000}, {0, 300}, 6);
  EXPECT_FALSE(camera.rotating);
  EXPECT_NEAR(Roll(camera), roll, 1e-4f);
  EXPECT_LT(camera.transform().position().y, height) << "spreading the fingers lowers the camera";
  Finger(InputEventType::PointerUp, 1, {500, 1000});
  Finger(InputEventType::PointerUp, 2, {540, 1300});
  // Frames pass with no finger down, so the next pair counts as a new placement and is judged by
  // its own starting gap.
  Play(2);
  // Placed again far apart: the same turn twists the view.
  Finger(InputEventType::PointerDown, 1, {300, 1000});
  Finger(InputEventType::PointerDown, 2, {700, 1000});
  Play(1);
  // This pair starts 400 apart and ends 300 across and 300 up, a turn of 45 degrees. That is less
  // than in the first gesture, yet this one twists the view.
  Slide(2, {700, 1000}, {-100, 300}, 6);
  EXPECT_TRUE(camera.rotating);
  EXPECT_GT(std::abs(Roll(camera) - roll), 0.1f);
}

}  // namespace
