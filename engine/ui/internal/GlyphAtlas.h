#pragma once
// engine/ui/internal/GlyphAtlas: the font's glyphs, rasterised by FreeType on first use into one
// coverage texture (AtlasImage) that the renderer uploads when it changes.
//
// Glyphs are cached per code point, pixel size and weight, so text is drawn pixel for pixel at
// the size it shows (no blur from scaling). The atlas starts at 1024 x 1024 and doubles once;
// when even that is full it starts over empty (only a frame of odd sizes can cause that).
// Engine-internal: the font library stays out of every public header.
#include "engine/render/DrawList.h"

#include <filesystem>
#include <memory>

namespace engine::ui {

struct Glyph {
  int x = 0, y = 0;            // top-left corner in the atlas, pixels
  int width = 0, height = 0;   // pixels
  int bearingX = 0;            // from the pen to the bitmap's left edge
  int bearingY = 0;            // from the baseline up to the bitmap's top edge
  float advance = 0;           // pen movement, pixels
};

struct FontMetrics {
  float ascender = 0;   // above the baseline, pixels
  float descender = 0;  // below the baseline, pixels (positive)
  float lineHeight = 0;
};

class GlyphAtlas {
 public:
  // The font the interface draws with: $MARBELON_FONT if set, else the system's CJK font. A font
  // that cannot be opened is reported once; texts then measure as empty and draw nothing.
  static GlyphAtlas& Shared();

  explicit GlyphAtlas(const std::filesystem::path& fontFile);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  bool ok() const;
  // The glyph of `codepoint` at `pixelSize` (clamped to 4..256); the font's replacement glyph for
  // characters it lacks. The reference stays valid until the atlas starts over.
  const Glyph& Get(char32_t codepoint, int pixelSize, bool bold);
  FontMetrics Metrics(int pixelSize);
  // How far the pen moves back (negative) or on between `left` and `right` at `pixelSize`, from
  // the font's kerning pairs; 0 for a font without them.
  float Kerning(char32_t left, char32_t right, int pixelSize);
  const AtlasImage& image() const;
  // How many times the atlas has been emptied; glyph positions from before are stale.
  int generation() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ui
