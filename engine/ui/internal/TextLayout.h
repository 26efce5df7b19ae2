#pragma once
// engine/ui/internal/TextLayout: places the glyphs and icons of a label's runs in its rectangle.
#include "engine/core/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/GlyphAtlas.h"

#include <string_view>
#include <vector>

namespace engine::ui {

// One thing to draw: a glyph (atlas pixels in `glyph`) or an inline icon (sprite sheet entry).
struct TextItem {
  Rect rect;          // screen pixels, origin bottom-left
  int atlasX = 0, atlasY = 0, atlasW = 0, atlasH = 0;  // glyph only
  int icon = -1;
  bool tint = false;
  Color color;
};

struct TextBox {
  Rect rect;                // screen pixels
  float pixelsPerUnit = 1;  // font sizes are canvas units
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = false;
  bool shrinkToFit = true;
};

// Appends the items of `runs` laid out in `box` to `out`; returns the scale the text was drawn
// at (below 1 when it was shrunk to fit).
float LayOutText(const std::vector<TextRun>& runs, const TextBox& box, GlyphAtlas& atlas, std::vector<TextItem>& out);

// Decodes UTF-8; a malformed byte becomes U+FFFD.
void DecodeUtf8(std::string_view text, std::u32string& out);

}  // namespace engine::ui
