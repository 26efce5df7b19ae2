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

}  // namespace
}  // namespace physics_test
