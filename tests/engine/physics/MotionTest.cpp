// Bodies move as the step promises: gravity, drag, forces, time scale, kinematic pushes, and
// the pool reuse the game relies on.
#include "PhysicsTestScene.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace physics_test {
namespace {

using engine::ForceMode;

TEST_F(PhysicsTest, FreeFallFollowsGravityStepByStep) {
  engine::GameObject& ball = Ball("ball", {0, 100, 0});
  for (int steps : {1, 25, 50, 100}) {
    Steps(steps - static_cast<int>(physics().stepCount()));
    const float t = static_cast<float>(steps) * 0.02f;
    EXPECT_NEAR(Body(ball).velocity().y, -9.81f * t, 1e-3f) << "after " << steps << " steps";
    // Semi-implicit Euler: the fall runs one step's worth ahead of g t² / 2.
    EXPECT_NEAR(ball.transform().position().y, 100.0f - 0.5f * 9.81f * t * (t + 0.02f), 1e-2f);
  }
}

// A body's own gravity holds whatever the world's is or becomes, until it is cleared.
TEST_F(PhysicsTest, ABodysOwnGravityReplacesTheWorldsUntilCleared) {
  engine::GameObject& ball = Ball("ball", {0, 100, 0});
  Body(ball).SetUseGravity(false);
  Body(ball).SetOwnGravity({0, -3, 0});
  Steps(50);
  EXPECT_NEAR(Body(ball).velocity().y, -3.0f, 1e-3f);
  physics().SetGravity({0, -20, 0});
  Steps(50);
  EXPECT_NEAR(Body(ball).velocity().y, -6.0f, 1e-3f);
  Body(ball).ClearOwnGravity();
  Steps(50);
  EXPECT_NEAR(Body(ball).velocity().y, -6.0f, 1e-3f) << "cleared, with useGravity off: no gravity";
}

TEST_F(PhysicsTest, TimeScaleSetsStepsPerFrame) {
  engine::GameObject& ball = Ball("ball", {0, 100, 0});
  engine::Time::SetTimeScale(0.0f);
  Frames(30, 20'000);
  EXPECT_EQ(physics().stepCount(), 0);
  EXPECT_EQ(ball.transform().position().y, 100.0f);

  engine::Time::SetTimeScale(3.0f);
  Frames(10, 20'000);
  EXPECT_EQ(physics().stepCount(), 30);
  EXPECT_NEAR(Body(ball).velocity().y, -9.81f * 30 * 0.02f, 1e-3f);
}

TEST_F(PhysicsTest, DragKeepsOneOverOnePlusDragDtPerStep) {
  for (float drag : {0.5f, 2.0f, 10.0f}) {
    engine::GameObject& ball = Ball("ball", {0, 0, 0});
    Body(ball).SetUseGravity(false);
    Body(ball).SetDrag(drag);
    Body(ball).SetVelocity({10, 0, 0});
    const int64_t before = physics().stepCount();
    Steps(50);
    ASSERT_EQ(physics().stepCount() - before, 50);
    EXPECT_NEAR(Body(ball).velocity().x, 10.0f * std::pow(1.0f + drag * 0.02f, -50.0f), 2e-3f) << "drag " << drag;
    engine::DestroyImmediate(ball);
  }
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsNamed) {
  struct Case {
    ForceMode mode;
    float expectedVelocity;  // after one step, for 4 units on a 2 kg body
  };
  for (const Case& c : {Case{ForceMode::Force, 4.0f / 2.0f * 0.02f}, Case{ForceMode::Acceleration, 4.0f * 0.02f},
                        Case{ForceMode::Impulse, 4.0f / 2.0f}, Case{ForceMode::VelocityChange, 4.0f}}) {
    engine::GameObject& ball = Ball("ball", {0, 0, 0});
    Body(ball).SetUseGravity(false);
    Body(ball).SetMass(2.0f);
    Steps(1);
    Body(ball).AddForce({4, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(Body(ball).velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
    // A continuous force lasts one step.
    Steps(1);
    EXPECT_NEAR(Body(ball).velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
    engine::DestroyImmediate(ball);
  }
}

TEST_F(PhysicsTest, KinematicMoveAndMovedStaticColliderPushBalls) {
  // A paddle moved with MovePosition, and a plain static box moved by its Transform, each
  // sweep into a resting ball from the side.
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  for (bool kinematicBody : {true, false}) {
    engine::GameObject& ball = Ball("ball", {0, 0.2f, 0});
    engine::GameObject& paddle = Box("paddle", {-1, 0.5f, 0}, {0.2f, 1, 2});
    if (kinematicBody) paddle.AddComponent<engine::Rigidbody>().SetKinematic(true);
    Steps(10);
    for (int i = 1; i <= 40; ++i) {
      const Vec3 to{-1.0f + 0.05f * static_cast<float>(i), 0.5f, 0};
      if (kinematicBody) {
        Body(paddle).MovePosition(to);
      } else {
        paddle.transform().localPosition = to;
      }
      Steps(1);
    }
    EXPECT_NEAR(paddle.transform().position().x, 1.0f, 1e-5f);
    // The paddle moves at 2.5 m/s; the ball is ahead of it and going at least as fast.
    EXPECT_GT(ball.transform().position().x, 1.1f) << (kinematicBody ? "kinematic" : "moved static");
    EXPECT_GT(Body(ball).velocity().x, 2.0f) << (kinematicBody ? "kinematic" : "moved static");
    engine::DestroyImmediate(ball);
    engine::DestroyImmediate(paddle);
  }
}

TEST_F(PhysicsTest, BallHeldKinematicFollowsItsTransformAndIsThrownWithTheVelocityGiven) {
  // A hand catches a falling ball inside a sensor, carries it, and throws it sideways.
  engine::GameObject& sensor = TriggerBox("sensor", {0, 5, 0}, {4, 4, 4});
  engine::GameObject& ball = Ball("ball", {0, 6, 0});
  Log(ball);
  Steps(5);
  ASSERT_LT(Body(ball).velocity().y, -0.5f);
  Body(ball).SetVelocity({});
  Body(ball).SetKinematic(true);
  Steps(10);
  // Held: no fall.
  const float heldY = ball.transform().position().y;
  ball.transform().SetPosition({0.5f, heldY, 0});
  Steps(5);
  EXPECT_NEAR(ball.transform().position().x, 0.5f, 1e-6f);
  EXPECT_NEAR(ball.transform().position().y, heldY, 1e-6f);

  Body(ball).SetKinematic(false);
  Body(ball).SetVelocity({3, 0, 0});
  Steps(1);
  EXPECT_NEAR(Body(ball).velocity().x, 3.0f, 1e-4f);
  EXPECT_NEAR(Body(ball).velocity().y, -9.81f * 0.02f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().x, 0.5f + 3.0f * 0.02f, 1e-4f);
  Steps(40);
  EXPECT_LT(ball.transform().position().y, heldY - 1.0f);  // gravity again

  // The sensor felt it all along, held or not, until it fell out: switching is no exit.
  EXPECT_EQ(Collapsed(events), (std::vector<std::string>{"ball.TriggerEnter(sensor)", "ball.TriggerStay(sensor)",
                                                         "ball.TriggerExit(sensor)"}));
  (void)sensor;
}

TEST_F(PhysicsTest, PooledBallReturnsWhereItIsPutWithTheVelocityGivenAfterActivation) {
  engine::GameObject& ball = Ball("ball", {0, 10, 0});
  Steps(20);
  ASSERT_LT(Body(ball).velocity().y, -3.0f);

  ball.SetActive(false);
  ball.transform().SetPosition({5, 20, 0});
  ball.SetActive(true);
  Body(ball).SetVelocity({1, 0, 0});
  Steps(1);
  // It starts at the new place with the new velocity; none of the old fall is left.
  EXPECT_NEAR(ball.transform().position().x, 5.02f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 20.0f - 9.81f * 0.02f * 0.02f, 1e-4f);
  EXPECT_NEAR(Body(ball).velocity().x, 1.0f, 1e-5f);
  EXPECT_NEAR(Body(ball).velocity().y, -9.81f * 0.02f, 1e-4f);

  // Reactivated without a new velocity it starts at rest.
  ball.SetActive(false);
  ball.SetActive(true);
  Steps(1);
  EXPECT_NEAR(Body(ball).velocity().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, SettingTheTransformOfADynamicBodyTeleportsIt) {
  engine::GameObject& ball = Ball("ball", {0, 10, 0});
  Steps(10);
  const float speed = Body(ball).velocity().y;
  ball.transform().localPosition = {3, 50, 0};
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(ball.transform().position().y, 50.0f + (speed - 9.81f * 0.02f) * 0.02f, 1e-3f);
}

TEST_F(PhysicsTest, BallAtRestFallsAsleepAndWakesWhenPushed) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  engine::GameObject& ball = Ball("ball", {0, 0.2f, 0});
  Steps(200);
  EXPECT_TRUE(Body(ball).IsSleeping());
  Body(ball).AddForce({0, 0, 3}, ForceMode::VelocityChange);
  Steps(5);
  EXPECT_FALSE(Body(ball).IsSleeping());
  EXPECT_GT(ball.transform().position().z, 0.1f);
}

// The step passes over colliders whose transforms have not changed; any change up the chain
// of parents must still reach the physics world at the next step.
TEST_F(PhysicsTest, AColliderFollowsEveryChangeUpItsChainOfParents) {
  engine::GameObject& root = scene().CreateObject("root");
  engine::GameObject& arm = scene().CreateObject("arm");
  arm.transform().SetParent(&root.transform());
  engine::GameObject& board = Box("board", {0, 0, 0}, {1, 1, 1});
  board.transform().SetParent(&arm.transform());
  engine::GameObject& elsewhere = scene().CreateObject("elsewhere");
  elsewhere.transform().localPosition = {0, 0, 30};
  engine::GameObject& above = scene().CreateObject("above");

  auto surfaceX = [&] {
    engine::RaycastHit hit;
    return physics().Raycast({-20, 0, board.transform().position().z}, {1, 0, 0}, hit) ? hit.point.x : -99.0f;
  };
  struct Move {
    const char* what;
    std::function<void()> apply;
    float expectedX;
  };
  const Move moves[] = {
      {"nothing moved", [] {}, -0.5f},
      {"root moved", [&] { root.transform().localPosition = {2, 0, 0}; }, 1.5f},
      {"arm turned", [&] { arm.transform().localRotation = Quat::AngleAxis(45, {0, 0, 1}); }, 2.0f - std::sqrt(0.5f)},
      {"root scaled", [&] { root.transform().localScale = {2, 2, 2}; }, 2.0f - 2 * std::sqrt(0.5f)},
      {"board taken elsewhere", [&] { board.transform().SetParent(&elsewhere.transform(), false); }, -0.5f},
      {"a new parent above the tree", [&] {
         elsewhere.transform().SetParent(&above.transform());
         above.transform().localPosition = {3, 0, 0};
       }, 2.5f},
  };
  for (const Move& move : moves) {
    move.apply();
    Steps(1);
    EXPECT_NEAR(surfaceX(), move.expectedX, 1e-3f) << move.what;
  }
}

}  // namespace
}  // namespace physics_test
