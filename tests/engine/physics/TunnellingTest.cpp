// Small fast balls must not pass through thin boards, at any game speed.
#include "PhysicsTestScene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

struct Drop {
  float radius;
  float height;        // above the board's top face
  float initialSpeed;  // downward, m/s
  float timeScale;
};

class TunnellingTest : public PhysicsTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(TunnellingTest, BallComesToRestOnAThinBoard) {
  const Drop d = GetParam();
  Box("board", {0, -0.025f, 0}, {4, 0.05f, 4});  // top face at y = 0
  engine::GameObject& ball = Ball("ball", {0, d.height + d.radius, 0}, d.radius);
  Body(ball).SetVelocity({0, -d.initialSpeed, 0});
  engine::Time::SetTimeScale(d.timeScale);
  Frames(200, kFrame);  // 200 frames of 1/60 s: over 10 s of game time at scale 3
  EXPECT_NEAR(ball.transform().position().y, d.radius, 0.01f);
  EXPECT_LT(Body(ball).velocity().Length(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TunnellingTest,
                         ::testing::Values(Drop{0.15f, 5.0f, 0.0f, 3.0f},    // 10 m/s on impact
                                           Drop{0.15f, 20.0f, 0.0f, 3.0f},   // 20 m/s
                                           Drop{0.15f, 2.0f, 40.0f, 3.0f},   // 40 m/s, 0.8 m a step
                                           Drop{0.25f, 20.0f, 0.0f, 1.0f},
                                           Drop{0.15f, 20.0f, 0.0f, 1.0f}));

// A dummy's hand holds a ball kinematic and lets it go from rest. Nothing was touching it while
// it was held, so everything it meets from then on has to be found at once, not after it has
// fallen far enough to leave the room its box keeps around it.
using HeldBallTest = PhysicsTest;

TEST_F(HeldBallTest, ABallLetGoAtRestLandsOnTheThinBoardJustBelowIt) {
  const float radius = 0.1f;
  Box("board", {0, -0.01f, 0}, {4, 0.02f, 4});  // top face at y = 0
  engine::GameObject& ball = Ball("ball", {0, radius + 0.002f, 0}, radius, false);
  Body(ball).SetKinematic(true);
  Steps(30);
  Body(ball).SetKinematic(false);
  Steps(100);
  EXPECT_NEAR(ball.transform().position().y, radius, 0.01f);
}

}  // namespace
}  // namespace physics_test
