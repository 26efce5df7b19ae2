// The lean look draws batches of small meshes (balls, boxes) as plain copies instead of
// instances. Drawn for real in a hidden window on a private X server: the same scene drawn
// the full way and the lean way covers the same pixels, ball for ball and box for box.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "support/HiddenGlWindow.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>


namespace {

// Draws one scene twice in a hidden window, once with each renderer, and compares the two pictures
// pixel by pixel. The fixture builds the scene and runs one world frame, and both renderers then
// draw that same state. They share the window, so each picture is read back before the next is
// drawn. Covered tells drawn pixels from background by brightness, which works only while the
// camera's background stays black.
bool Covered(const engine::ImageRgba& image, std::size_t i) {
  return image.pixels[i] > 8 || image.pixels[i + 1] > 8 || image.pixels[i + 2] > 8;
}

class MergedInstancesTest : public testing_support::WorldFixture {
 protected:
  // The test switches antiAliasing, a static setting, to 0. Restoring it here also covers a test
  // that ends early on a failed assertion.
  void TearDown() override {
    engine::RenderSettings::antiAliasing = 8;
    engine::Screen::Driver::Reset();
  }

  // A grid of red balls with one shared material and, below it, a row of white boxes.
  void BuildScene() {
    auto& camera = scene().CreateObject("camera").AddComponent<engine::Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    auto balls = std::make_shared<engine::Material>();
    auto boxes = std::make_shared<engine::Material>();
    boxes->unlit = true;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 4; ++column) {
        auto& ball = scene().CreateObject("ball");
        ball.transform().localPosition = {-2.25f + 1.5f * static_cast<float>(column), 0.5f + 1.2f * static_cast<float>(row), 9};
        ball.transform().localScale = {0.9f, 0.9f, 0.9f};
        auto& look = ball.AddComponent<engine::MeshRenderer>();
        look.mesh = engine::Mesh::Primitive(engine::PrimitiveType::Sphere);
        look.material = balls;
        // The colour is set on each renderer and not on the material, which all the balls share.
        look.SetColor({0.9f, 0.2f, 0.1f, 1});
      }
    }
    for (int column = 0; column < 3; ++column) {
      auto& box = scene().CreateObject("box");
      box.transform().localPosition = {-2.0f + 2.0f * static_cast<float>(column), -2.0f, 9};
      // The boxes are turned by 0, 20 and 40 degrees, so copies that lost their rotation would
      // cover different pixels.
      box.transform().localRotation = engine::Quat::Euler(0, 0, 20.0f * static_cast<float>(column));
      auto& look = box.AddComponent<engine::MeshRenderer>();
      look.mesh = engine::Mesh::Primitive(engine::PrimitiveType::Box);
      look.material = boxes;
    }
    Frames(1);
  }
};

TEST_F(MergedInstancesTest, LeanCopiesCoverWhatInstancesCover) {
  testsupport::HiddenGlWindow gl;
  // Machines without the virtual X server skip the test here, before Open could fail it.
  if (!gl.HasXvfb()) GTEST_SKIP() << "no Xvfb";
  // The order of this list gives the renderer indices: 0 is the full look, 1 the lean one.
  ASSERT_TRUE(gl.Open(160, 160, {engine::GlRenderer::Look::Full, engine::GlRenderer::Look::Lean})) << gl.error();
  engine::GlRenderer& full = gl.renderer(0);
  engine::GlRenderer& lean = gl.renderer(1);
  BuildScene();
  // Without smoothed edges, a pixel on an outline is either drawn or background, which keeps the
  // count of differing pixels low.
  engine::RenderSettings::antiAliasing = 0;
  auto draw = [&](engine::GlRenderer& renderer) {
    renderer.RenderFrame(*world);
    gl.window().Finish();
    return gl.window().ReadPixels();
  };
  const engine::ImageRgba instanced = draw(full);
  const engine::ImageRgba merged = draw(lean);
  // The loop below uses one index for both pictures, so unequal sizes must end the test here.
  ASSERT_EQ(instanced.pixels.size(), merged.pixels.size());
  int covered = 0, differ = 0;
  long redInstanced = 0, redMerged = 0;
  // Each pixel takes four bytes, so i stands on its red value.
  for (std::size_t i = 0; i + 3 < merged.pixels.size(); i += 4) {
    covered += Covered(instanced, i) ? 1 : 0;
    differ += Covered(instanced, i) != Covered(merged, i) ? 1 : 0;
    redInstanced += instanced.pixels[i];
    redMerged += merged.pixels[i];
  }
  // Of 25600 pixels. Without this floor, two blank pictures would agree on everything.
  EXPECT_GT(covered, 2000) << "twelve balls and three boxes fill a good part of the picture";
  // Allows under 2 percent of the covered pixels to differ. With 3000 covered the limit is 60, so
  // 59 may differ.
  EXPECT_LT(differ, covered / 50) << "the copies lie where the instances do";
  // Coverage alone would miss shapes drawn in the wrong shade, so the summed red must also agree
  // within a tenth.
  EXPECT_NEAR(static_cast<double>(redMerged), static_cast<double>(redInstanced), 0.1 * static_cast<double>(redInstanced))
      << "in the same colours";
  EXPECT_EQ(lean.lastFrame().triangles, full.lastFrame().triangles);
  EXPECT_EQ(lean.lastFrame().drawCalls, full.lastFrame().drawCalls) << "one call per batch either way";

}

}  // namespace
