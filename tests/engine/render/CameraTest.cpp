// Cameras: rays through screen points, and world points to the picture and back.
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Vec2;
using engine::Vec3;

// Checks that a camera's mappings between screen, viewport and world undo each other and agree
// with its matrices. The parameterised fixture fixes the screen size and gives a camera one of
// three poses, so each of its tests runs for perspective and orthographic views. A second, plain
// fixture covers parallel rays and the choice of the main camera, with cameras the tests make
// themselves.
void ExpectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct Pose {
  const char* name;
  bool orthographic;
  Vec3 position;
  engine::Quat rotation;
};

class CameraTest : public testing_support::WorldFixture, public ::testing::WithParamInterface<Pose> {
 protected:
  void SetUp() override {
    // The screen points in the parameterised tests assume this size: (360, 640) is its middle and
    // (719, 1279) lies just inside the far corner.
    engine::Screen::Driver::SetSize(720, 1280, 1);
    auto& object = scene().CreateObject("camera");
    object.transform().localPosition = GetParam().position;
    object.transform().localRotation = GetParam().rotation;
    camera = &object.AddComponent<engine::Camera>();
    camera->orthographic = GetParam().orthographic;
    camera->fieldOfView = 50;
    camera->orthographicSize = 6;
  }
  // The size is set through static calls, so it outlives the camera and could reach later tests if
  // it were not reset.
  void TearDown() override { engine::Screen::Driver::Reset(); }

  engine::Camera* camera = nullptr;
};

TEST_P(CameraTest, APointAlongTheRayOfAScreenPointShowsAtThatScreenPoint) {
  for (const Vec2 screen : {Vec2{360, 640}, Vec2{0, 0}, Vec2{719, 1279}, Vec2{100, 1100}, Vec2{650, 90}}) {
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5f);
    // Distance 0 is the ray's origin. It lies on the near plane and not at the camera's own
    // position, where a perspective projection would divide by zero.
    for (const float distance : {0.0f, 1.0f, 9.0f, 40.0f}) {
      const Vec3 back = camera->WorldToScreenPoint(ray.GetPoint(distance));
      EXPECT_NEAR(back.x, screen.x, 0.02f) << "distance " << distance;
      EXPECT_NEAR(back.y, screen.y, 0.02f) << "distance " << distance;
    }
  }
}

TEST_P(CameraTest, ViewportPointsGoToTheWorldAndBack) {
  // The last point lies outside the 0 to 1 range, so the mapping has to carry on past the
  // picture's edges and not clamp.
  for (const Vec3 viewport : {Vec3{0.5f, 0.5f, 9}, Vec3{0, 1, 2}, Vec3{0.25f, 0.8f, 30}, Vec3{1.2f, -0.1f, 5}}) {
    const Vec3 point = camera->ViewportToWorldPoint(viewport);
    ExpectNear(camera->WorldToViewportPoint(point), viewport, 1e-4f, "viewport round trip");
    // z is the distance in front of the camera, along its forward axis.
    EXPECT_NEAR(Vec3::Dot(point - camera->transform().position(), camera->transform().forward()), viewport.z, 1e-4f);
  }
}

TEST_P(CameraTest, TheMiddleOfTheScreenLooksStraightAhead) {
  const engine::Ray ray = camera->ScreenPointToRay({360, 640});
  ExpectNear(ray.direction, camera->transform().forward(), 1e-5f, "direction");
  ExpectNear(ray.origin, camera->transform().position() + camera->transform().forward() * camera->nearClipPlane, 1e-4f,
             "origin on the near plane");
}

TEST_P(CameraTest, TheMatricesAgreeWithTheViewportMapping) {
  const Vec3 point = camera->ViewportToWorldPoint({0.3f, 0.7f, 12});
  // The product applies the camera matrix first, then the projection. The result is compared as a
  // point already divided by w.
  const Vec3 clip = (camera->projectionMatrix() * camera->worldToCameraMatrix()).MultiplyPoint(point);
  // Viewport 0 to 1 becomes clip -1 to 1, so 0.3 gives -0.4 and, on the next line, 0.7 gives 0.4.
  EXPECT_NEAR(clip.x, 0.3f * 2 - 1, 1e-4f);
  EXPECT_NEAR(clip.y, 0.7f * 2 - 1, 1e-4f);
  EXPECT_GT(clip.z, -1.0f);
  EXPECT_LT(clip.z, 1.0f);
}

// GoogleTest builds test names from these, so each pose needs a unique name made of letters and
// digits.
std::string PoseName(const ::testing::TestParamInfo<Pose>& pose) { return pose.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraTest,
    ::testing::Values(Pose{"LevelView", false, {0, -1.6f, -9}, {}},
                      Pose{"Turned", false, {2, 3, -4}, engine::Quat::Euler(20, -35, 10)},
                      Pose{"OrthographicTurned", true, {-1, 5, 2}, engine::Quat::Euler(60, 15, 0)}),
    PoseName);

class MainCameraTest : public testing_support::WorldFixture {};

TEST_F(MainCameraTest, OrthographicRaysAreParallel) {
  auto& object = scene().CreateObject("camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.orthographic = true;
  for (const Vec2 screen : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{300, 1500}}) {
    const engine::Ray ray = camera.ScreenPointToRay(screen);
    // In an orthographic view the screen point moves only the ray's origin. An unturned camera
    // looks along +z, so the direction is the same for all three points.
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f, "parallel to forward");
  }
}

TEST_F(MainCameraTest, TheMainCameraIsTheTaggedOne) {
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto& first = scene().CreateObject("first").AddComponent<engine::Camera>();
  // With no tagged camera, an untagged one stands in.
  EXPECT_EQ(engine::Camera::main(), &first);
  auto& tagged = scene().CreateObject("tagged");
  tagged.tag = "MainCamera";
  auto& main = tagged.AddComponent<engine::Camera>();
  // The tag wins although this camera was made later.
  EXPECT_EQ(engine::Camera::main(), &main);
  // An inactive object's camera does not count, even when tagged, so the choice falls back to the
  // first.
  tagged.SetActive(false);
  EXPECT_EQ(engine::Camera::main(), &first);
}

}  // namespace
