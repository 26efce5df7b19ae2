// The GL renderer's post pass, drawn for real in a hidden window on a private X server (Mesa's
// software driver there offers no multisampling, so smooth edges come from the edge filter).
// A white square turned 30 degrees on black: hard edges have no grey, smoothed ones do, and a
// camera with a depth-normals picture draws dark lines along the outline; the lean look draws
// the lines without the filter.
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

#include <memory>


namespace {

struct Shades {
  int white = 0, black = 0, grey = 0, dark = 0;  // dark: an ink line's grey, well below mid
};

Shades Count(const engine::ImageRgba& image) {
  Shades s;
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const int v = image.pixels[i + 1];
    if (v >= 250) {
      ++s.white;
    } else if (v <= 5) {
      ++s.black;
    } else {
      ++s.grey;
      if (v >= 60 && v <= 150) ++s.dark;
    }
  }
  return s;
}

class PostPassTest : public testing_support::WorldFixture {
 protected:
  void TearDown() override {
    engine::RenderSettings::antiAliasing = 8;
    engine::Screen::Driver::Reset();
  }
};

TEST_F(PostPassTest, HardEdgesSmoothedEdgesAndEdgeLines) {
  testsupport::HiddenGlWindow gl;
  if (!gl.HasXvfb()) GTEST_SKIP() << "no Xvfb";
  ASSERT_TRUE(gl.Open(128, 128, {engine::GlRenderer::Look::Auto, engine::GlRenderer::Look::Lean})) << gl.error();
  engine::GlRenderer* renderer = &gl.renderer(0);

  auto& cameraObject = scene().CreateObject("camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = {0, 0, 0, 1};
  auto& square = scene().CreateObject("square");
  square.transform().localPosition = {0, 0, 5};
  square.transform().localRotation = engine::Quat::Euler(0, 0, 30);
  auto& look = square.AddComponent<engine::MeshRenderer>();
  look.mesh = engine::Mesh::Primitive(engine::PrimitiveType::Box);
  look.meshScale = {2.5f, 2.5f, 0.2f};
  look.material->unlit = true;
  Frames(1);

  auto draw = [&](int samples) {
    engine::RenderSettings::antiAliasing = samples;
    renderer->RenderFrame(*world);
    gl.window().Finish();
    return Count(gl.window().ReadPixels());
  };
  const Shades hard = draw(0);
  ASSERT_GT(hard.white, 1000);
  EXPECT_LT(hard.grey, 10) << "hard edges are white against black";

  const Shades smooth = draw(8);
  EXPECT_GT(smooth.grey, 60) << "the outline of a turned square has blended pixels";
  EXPECT_GT(smooth.white, hard.white * 8 / 10);

  camera.targetTexture = std::make_shared<engine::RenderTarget>(128, 128, 16);
  camera.depthTextureMode = engine::DepthTextureMode::DepthNormals;
  const Shades lined = draw(0);
  EXPECT_GT(lined.dark, 80) << "the outline is inked";
  EXPECT_GT(lined.white, hard.white * 7 / 10) << "inside the outline the square stays white";
  EXPECT_EQ(renderer->lastFrame().drawCalls, 2);  // the square, then the picture laid over the screen

  // The lean look (a browser drawing with the CPU) keeps the ink lines but never runs the
  // edge filter: its shaders build, and asked for smooth edges it draws them hard.
  renderer = &gl.renderer(1);
  EXPECT_TRUE(renderer->lean());
  const Shades leanLined = draw(8);
  EXPECT_GT(leanLined.dark, 80) << "the lean look still inks the outline";
  camera.targetTexture.reset();
  const Shades leanHard = draw(8);
  EXPECT_GT(leanHard.white, hard.white * 9 / 10);
  EXPECT_LT(leanHard.grey, 10) << "no edge filter in the lean look";

}

}  // namespace
