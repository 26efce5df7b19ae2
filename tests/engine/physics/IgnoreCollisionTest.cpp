// Contact switched off between two given colliders: a fast ball passes through one wall while
// still stopping at another, and touches the first again once contact is restored.
#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

TEST_F(PhysicsTest, IgnoredPairPassesThroughWhileOtherWallsStillStop) {
  engine::GameObject& divider = Box("divider", {0, -1, 0}, {4, 0.1f, 4});
  engine::GameObject& floor = Box("floor", {0, -3, 0}, {4, 0.1f, 4});
  engine::GameObject& ball = Ball("ball", {0, 0, 0}, 0.1f);
  physics().SetGravity({});
  Steps(1);
  ASSERT_TRUE(physics().IgnoreCollision(*ball.GetComponent<engine::Collider>(),
                                        *divider.GetComponent<engine::Collider>()));
  Body(ball).SetVelocity({0, -40, 0});  // a step crosses the divider: only a sweep would see it
  Log(ball);
  Steps(10);
  const float afterFirst = ball.transform().position().y;
  EXPECT_TRUE(afterFirst < -2.0f && afterFirst > -3.0f) << "stopped by the floor, not the divider: " << afterFirst;
  for (const std::string& e : events) EXPECT_EQ(e.find("divider"), std::string::npos) << e;
  (void)floor;

  physics().IgnoreCollision(*ball.GetComponent<engine::Collider>(), *divider.GetComponent<engine::Collider>(), false);
  ball.transform().SetPosition({0, 0, 0});
  Body(ball).SetVelocity({0, -5, 0});
  Steps(30);
  const float afterRestore = ball.transform().position().y;
  EXPECT_TRUE(afterRestore > -1.0f && afterRestore < -0.5f) << "restored: the divider stops it again: " << afterRestore;
}

TEST_F(PhysicsTest, IgnoringNeedsBothCollidersInTheWorld) {
  engine::GameObject& wall = Box("wall", {0, -1, 0}, {4, 0.1f, 4});
  engine::GameObject& ball = Ball("ball", {0, 0, 0});
  Steps(1);
  ball.SetActive(false);
  EXPECT_FALSE(physics().IgnoreCollision(*ball.GetComponent<engine::Collider>(), *wall.GetComponent<engine::Collider>()));
}

}  // namespace
}  // namespace physics_test
