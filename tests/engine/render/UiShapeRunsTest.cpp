// The lean look draws the interface in runs: rounded boxes, ellipses and glyphs through a shader
// that knows only those, every other shape through the full one. Drawn for real in a hidden
// window on a private X server: overlapping shapes of every kind, in an order that makes the
// runs alternate, come out as the full look draws them.
#include "engine/render/GlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/internal/UiShapeRuns.h"
#include "support/HiddenGlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>


namespace {

using engine::UiShape;

// A quad of `kind` centred at (x, y), its shape filling it, in one colour.
void AddQuad(engine::UiDrawList& list, float x, float y, float half, UiShape kind, uint8_t r, uint8_t g, uint8_t b) {
  for (int corner = 0; corner < 4; ++corner) {
    const float dx = corner == 1 || corner == 2 ? half : -half;
    const float dy = corner >= 2 ? half : -half;
    // Glyphs read the atlas: its whole 4x4 picture over the quad.
    const float u = dx > 0 ? 4.0f : 0.0f, v = dy > 0 ? 0.0f : 4.0f;
    list.vertices.push_back({x + dx, y + dy, dx, dy, half, half, u, v, half * 0.3f, static_cast<float>(static_cast<int>(kind)),
                             {r, g, b, 220}});
  }
}

TEST(UiShapeRunsTest, RunsFollowTheShapesInOrder) {
  engine::UiDrawList list;
  for (UiShape kind : {UiShape::RoundedRect, UiShape::Glyph, UiShape::Star, UiShape::Stripes, UiShape::Ellipse,
                       UiShape::Diamond}) {
    AddQuad(list, 0, 0, 1, kind, 255, 255, 255);
  }
  engine::gl::UiShapeRuns runs;
  runs.Cut(list);
  ASSERT_EQ(runs.runs().size(), 4u);
  const std::size_t quads[] = {2, 2, 1, 1};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(runs.runs()[i].quads, quads[i]) << i;
    EXPECT_EQ(runs.runs()[i].plain, i % 2 == 0) << i;
  }
  EXPECT_EQ(runs.runs()[3].firstQuad, 5u);
}

TEST(UiShapeRunsTest, TheLeanInterfaceDrawsWhatTheFullOneDraws) {
  testsupport::HiddenGlWindow gl;
  if (!gl.HasXvfb()) GTEST_SKIP() << "no Xvfb";
  ASSERT_TRUE(gl.Open(160, 160, {engine::GlRenderer::Look::Full, engine::GlRenderer::Look::Lean})) << gl.error();
  engine::GlRenderer& full = gl.renderer(0);
  engine::GlRenderer& lean = gl.renderer(1);

  engine::FrameDrawList frame;
  frame.width = 160;
  frame.height = 160;
  engine::AtlasImage atlas;
  atlas.width = atlas.height = 4;
  atlas.pixels.assign(16, 0);
  for (int i : {5, 6, 9, 10}) atlas.pixels[static_cast<std::size_t>(i)] = 255;  // a square in the middle
  atlas.version = 1;
  frame.ui.atlas = &atlas;
  const UiShape kinds[] = {UiShape::RoundedRect, UiShape::Star,    UiShape::Glyph,   UiShape::Ring,   UiShape::Ellipse,
                           UiShape::Diamond,     UiShape::Triangle, UiShape::RoundedRect, UiShape::TriangleDown, UiShape::Stripes};
  for (int i = 0; i < 10; ++i) {
    // Each overlaps the last, so the order of drawing shows in the picture.
    const auto c = static_cast<uint8_t>(60 + 19 * i);
    AddQuad(frame.ui, 24.0f + 12.0f * static_cast<float>(i), 40.0f + 8.0f * static_cast<float>(i % 4), 18, kinds[i], c,
            static_cast<uint8_t>(255 - c), static_cast<uint8_t>(i % 2 ? 255 : 40));
  }
  auto draw = [&](engine::GlRenderer& renderer) {
    renderer.Submit(frame);
    gl.window().Finish();
    return gl.window().ReadPixels();
  };
  const engine::ImageRgba one = draw(full);
  const engine::ImageRgba runs = draw(lean);
  ASSERT_EQ(one.pixels.size(), runs.pixels.size());
  int drawn = 0, differ = 0;
  for (std::size_t i = 0; i + 3 < one.pixels.size(); i += 4) {
    drawn += one.pixels[i] > 8 || one.pixels[i + 1] > 8 ? 1 : 0;
    int d = 0;
    for (std::size_t k = 0; k < 3; ++k) d += std::abs(one.pixels[i + k] - runs.pixels[i + k]);
    differ += d > 6 ? 1 : 0;
  }
  EXPECT_GT(drawn, 3000);
  EXPECT_EQ(differ, 0) << "of " << drawn << " drawn pixels";
  EXPECT_EQ(full.lastFrame().drawCalls, 1);
  EXPECT_EQ(lean.lastFrame().drawCalls, 8) << "the plain and the other shapes alternate";

}

}  // namespace
