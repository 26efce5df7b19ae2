// Camera paths: a factor counts points, wraps round the chain and turns the camera as it goes.
#include "game/camera/CameraPath.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Quat;
using engine::Vec3;

// Heading of q's forward axis in degrees: 0 looks along +z and positive values turn towards +x.
// The result lies between -180 and 180, so expected yaws must too.
float YawOf(Quat q) {
  const Vec3 f = q * Vec3{0, 0, 1};
  return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

class CameraPathTest : public testing_support::WorldFixture {};

TEST_F(CameraPathTest, TheFactorCountsPointsWrapsBothWaysAndTurnsTheCamera) {
  auto& object = scene().CreateObject("path");
  object.transform().localPosition = {0, 10, 0};  // points are the path's own
  auto& path = object.AddComponent<CameraPath>();
  // A square of side 4 whose neighbouring yaws differ by 20 degrees, the closing side from the
  // last point to the first included, so a fraction of a side is easy to work out by hand.
  path.points = {{{0, 0, 0}, Quat::AngleAxis(0, {0, 1, 0})},
                 {{4, 0, 0}, Quat::AngleAxis(20, {0, 1, 0})},
                 {{4, 4, 0}, Quat::AngleAxis(40, {0, 1, 0})},
                 {{0, 4, 0}, Quat::AngleAxis(20, {0, 1, 0})}};
  struct Case {
    float factor;
    Vec3 position;
    float yaw;
  };
  // Factor 2.25 is a quarter of the way from point 2 to point 3: x = 4 - 1 = 3, y = 4 + 10 for the
  // object = 14, yaw = 40 - 5 = 35. Factor -0.5 lands where 3.5 does, and -3 where 1 does.
  const Case cases[] = {
      {0, {0, 10, 0}, 0},       {1, {4, 10, 0}, 20},       {0.5f, {2, 10, 0}, 10},
      {2.25f, {3, 14, 0}, 35},  {3.5f, {0, 12, 0}, 10},    // the last point leads back to the first
      {4, {0, 10, 0}, 0},       {8.5f, {2, 10, 0}, 10},    // whole turns round the chain
      {-0.5f, {0, 12, 0}, 10},  {-3, {4, 10, 0}, 20},      // and backwards
  };
  for (const Case& c : cases) {
    const Vec3 p = path.PositionAt(c.factor);
    EXPECT_NEAR(p.x, c.position.x, 1e-4f) << c.factor;
    EXPECT_NEAR(p.y, c.position.y, 1e-4f) << c.factor;
    EXPECT_NEAR(YawOf(path.RotationAt(c.factor)), c.yaw, 1e-3f) << c.factor;
  }
  auto& camera = scene().CreateObject("camera");
  path.camera = &camera.transform();
  // The same factor as in the table, now checked on the transform that the path was given to move.
  path.PlaceCamera(2.25f);
  EXPECT_NEAR(camera.transform().position().x, 3, 1e-4f);
  EXPECT_NEAR(YawOf(camera.transform().rotation()), 35, 1e-3f);
}

TEST_F(CameraPathTest, APathWithoutPointsLeavesTheCameraOnThePathObject) {
  auto& object = scene().CreateObject("path");
  object.transform().localPosition = {1, 2, 3};
  const auto& path = object.AddComponent<CameraPath>();
  EXPECT_EQ(path.PositionAt(7.3f), (Vec3{1, 2, 3}));
}

}  // namespace
