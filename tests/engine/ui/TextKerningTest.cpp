// Text layout with a font that has kerning pairs: a kerned pair sits closer than the two
// characters' advances alone would put it, in line widths as in glyph places.
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {
using namespace engine::ui;

constexpr const char* kKernedFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<TextItem> Lay(GlyphAtlas& atlas, const char* text) {
  engine::TextRun run;
  run.text = text;
  run.size = 48;
  TextBox box;
  box.rect = {0, 0, 2000, 200};
  box.alignment = engine::TextAlignment::Left;
  box.shrinkToFit = false;
  std::vector<TextItem> items;
  LayOutText({run}, box, atlas, items);
  return items;
}

TEST(TextKerningTest, AKernedPairSitsCloserThanItsAdvancesWouldPutIt) {
  if (!std::filesystem::exists(kKernedFont)) GTEST_SKIP() << kKernedFont << " is not installed";
  GlyphAtlas atlas(kKernedFont);
  ASSERT_TRUE(atlas.ok());
  const float kern = atlas.Kerning(U'A', U'V', 48);
  EXPECT_LT(kern, -1.0f) << "DejaVu Sans kerns A and V";
  EXPECT_EQ(atlas.Kerning(U'H', U'H', 48), 0.0f);

  const auto pair = Lay(atlas, "AV");
  ASSERT_EQ(pair.size(), 2u);
  const Glyph& a = atlas.Get(U'A', 48, false);
  const Glyph& v = atlas.Get(U'V', 48, false);
  const float unkerned = pair[0].rect.x - static_cast<float>(a.bearingX) + a.advance + static_cast<float>(v.bearingX);
  EXPECT_NEAR(pair[1].rect.x, unkerned + kern, 1.0f);
  // A pair without kerning is placed by its advances alone.
  const auto plain = Lay(atlas, "HH");
  ASSERT_EQ(plain.size(), 2u);
  const Glyph& h = atlas.Get(U'H', 48, false);
  EXPECT_NEAR(plain[1].rect.x - plain[0].rect.x, h.advance, 1.0f);
}

}  // namespace
