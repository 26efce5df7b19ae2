/*
 * Rasterises glyphs with FreeType when first asked for and packs them into one coverage image. A
 * request that misses the glyph cache sets the face's size, loads and renders the glyph, finds it
 * a place, copies its pixels and caches the result. The single face is shared by all sizes, so its
 * size is set before each load or measurement. The image version rises whenever the pixels change;
 * the generation rises only when a full atlas is emptied. Metrics and kerning hold no atlas
 * positions, so their caches outlive that.
 */
#include "engine/ui/internal/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#ifndef MARBELON_FONT_FILE
#define MARBELON_FONT_FILE "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
#endif

namespace engine::ui {
namespace {
constexpr int kStartSize = 1024;
constexpr int kMaxSize = 2048;
constexpr int kPadding = 1;  // empty pixels between glyphs, so filtering never bleeds

// Bit 0 is the weight, the size starts at bit 1 and the code point at bit 16. Sizes are clamped to
// 256 and so need 9 bits, which keeps the fields apart: 'A' (65) at 32, bold, gives 65 * 65536 +
// 64 + 1 = 4259905.
uint64_t Key(char32_t codepoint, int pixelSize, bool bold) {
  return (static_cast<uint64_t>(codepoint) << 16) | (static_cast<uint64_t>(pixelSize) << 1) | (bold ? 1u : 0u);
}
}  // namespace

struct GlyphAtlas::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The size the face is set to now; 0 matches no clamped size, so the first request always sets
  // it.
  int currentSize = 0;
  AtlasImage image;
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<int, FontMetrics> metrics;
  std::unordered_map<uint64_t, float> kerning;  // by pair and size; kept when the atlas starts over
  Glyph empty;
  int generation = 0;
  // Shelf packing: glyphs fill a row left to right; a new row starts below the tallest so far.
  int penX = kPadding, penY = kPadding, rowHeight = 0;

  void SetSize(int pixelSize) {
    if (currentSize == pixelSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    currentSize = pixelSize;
  }

  // Does not touch the generation, so the constructor's first call leaves it at 0; Place raises it
  // before emptying a used atlas.
  void Reset(int size) {
    image.width = image.height = size;
    image.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    ++image.version;
    glyphs.clear();
    penX = penY = kPadding;
    rowHeight = 0;
  }

  void Grow() {
    const int old = image.width;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(old) * 2 * static_cast<std::size_t>(old) * 2, 0);
    // The row stride doubles, so rows are copied one by one to keep each pixel at its old x and y.
    for (int y = 0; y < old; ++y) {
      std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(old) * 2],
                  &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(old)], static_cast<std::size_t>(old));
    }
    image.pixels = std::move(pixels);
    image.width = image.height = old * 2;
    ++image.version;
  }

  // A place for a w x h bitmap; false when the atlas cannot take it even after growing.
  bool Place(int w, int h, int& x, int& y) {
    // Three tries cover the longest path: grow, try the new half, empty the atlas, try once more
    // from its corner.
    for (int attempt = 0; attempt < 3; ++attempt) {
      // With a width of 1024, the pen at 1000 and a glyph 30 wide, 1031 exceeds the width, so a
      // new row starts.
      if (penX + w + kPadding > image.width) {
        penX = kPadding;
        penY += rowHeight + kPadding;
        rowHeight = 0;
      }
      if (penY + h + kPadding <= image.height && w + 2 * kPadding <= image.width) {
        x = penX;
        y = penY;
        penX += w + kPadding;
        rowHeight = std::max(rowHeight, h);
        return true;
      }
      if (image.width < kMaxSize) {
        // Growing keeps every glyph where it is; packing goes on in the new lower half (the new
        // upper right quarter stays unused, which keeps the shelves simple).
        const int oldHeight = image.height;
        Grow();
        penX = kPadding;
        penY = oldHeight + kPadding;
        rowHeight = 0;
        continue;
      }
      // Clearing the cache ends the life of references handed out by Get; callers see the changed
      // generation and must fetch their glyphs again.
      ++generation;
      Reset(kMaxSize);
    }
    return false;
  }
};

GlyphAtlas& GlyphAtlas::Shared() {
  // Runs once, on the first call, so later changes to the variable have no effect. An empty
  // variable counts as unset.
  static GlyphAtlas atlas([] {
    const char* env = std::getenv("MARBELON_FONT");
    return std::filesystem::path(env && *env ? env : MARBELON_FONT_FILE);
  }());
  return atlas;
}

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFile) : impl_(std::make_unique<Impl>()) {
  // Done before the font is opened, so the image has valid dimensions even when that fails.
  impl_->Reset(kStartSize);
  if (FT_Init_FreeType(&impl_->library) != 0) {
    log::Error("text: the font library did not start; texts are not drawn");
    return;
  }
  if (FT_New_Face(impl_->library, fontFile.c_str(), 0, &impl_->face) != 0) {
    log::Error("text: cannot open the font " + fontFile.string() + "; texts are not drawn");
    impl_->face = nullptr;
  }
}

GlyphAtlas::~GlyphAtlas() {
  // The face goes first, because closing the library also frees the faces still open in it.
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool GlyphAtlas::ok() const { return impl_->face != nullptr; }
const AtlasImage& GlyphAtlas::image() const { return impl_->image; }
int GlyphAtlas::generation() const { return impl_->generation; }

FontMetrics GlyphAtlas::Metrics(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  if (auto it = impl_->metrics.find(pixelSize); it != impl_->metrics.end()) return it->second;
  // Without a font, lines still get a plausible height: size 20 gives 16, 4 and 24.
  FontMetrics m{static_cast<float>(pixelSize) * 0.8f, static_cast<float>(pixelSize) * 0.2f,
                static_cast<float>(pixelSize) * 1.2f};
  if (impl_->face) {
    impl_->SetSize(pixelSize);
    // FreeType counts in 64ths of a pixel, with the descender negative below the baseline, hence
    // the division and the flipped sign.
    const FT_Size_Metrics& sm = impl_->face->size->metrics;
    m = {static_cast<float>(sm.ascender) / 64.0f, static_cast<float>(-sm.descender) / 64.0f,
         static_cast<float>(sm.height) / 64.0f};
  }
  return impl_->metrics.emplace(pixelSize, m).first->second;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, int pixelSize) {
  Impl& im = *impl_;
  if (!im.face || !FT_HAS_KERNING(im.face)) return 0;
  pixelSize = std::clamp(pixelSize, 4, 256);
  // Code points have 21 bits, sizes 9.
  const uint64_t key = (static_cast<uint64_t>(left) << 30) | (static_cast<uint64_t>(right) << 9) | static_cast<uint64_t>(pixelSize);
  if (auto it = im.kerning.find(key); it != im.kerning.end()) return it->second;
  im.SetSize(pixelSize);
  FT_Vector delta{};
  float value = 0;
  if (FT_Get_Kerning(im.face, FT_Get_Char_Index(im.face, left), FT_Get_Char_Index(im.face, right), FT_KERNING_DEFAULT,
                     &delta) == 0) {
    value = static_cast<float>(delta.x) / 64.0f;
  }
  // A failed lookup is stored as 0 and not tried again.
  return im.kerning.emplace(key, value).first->second;
}

const Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  Impl& im = *impl_;
  if (!im.face) return im.empty;
  const uint64_t key = Key(codepoint, pixelSize, bold);
  if (auto it = im.glyphs.find(key); it != im.glyphs.end()) return it->second;
  im.SetSize(pixelSize);
  Glyph glyph;
  const FT_UInt index = FT_Get_Char_Index(im.face, codepoint);
  if (FT_Load_Glyph(im.face, index, FT_LOAD_DEFAULT) == 0) {
    FT_GlyphSlot slot = im.face->glyph;
    // Must come before rendering, so that the bitmap, bearings and advance read below are those of
    // the bold shape.
    if (bold) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
      const FT_Bitmap& bitmap = slot->bitmap;
      glyph.width = static_cast<int>(bitmap.width);
      glyph.height = static_cast<int>(bitmap.rows);
      glyph.bearingX = slot->bitmap_left;
      glyph.bearingY = slot->bitmap_top;
      glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
      // Blank glyphs such as a space take no room but keep their advance. Place may replace the
      // pixel buffer, so the address to copy to is worked out only afterwards.
      if (glyph.width > 0 && glyph.height > 0 && im.Place(glyph.width, glyph.height, glyph.x, glyph.y)) {
        for (int row = 0; row < glyph.height; ++row) {
          // Rows in the bitmap lie pitch bytes apart, which may differ from the glyph's width.
          std::memcpy(&im.image.pixels[static_cast<std::size_t>(glyph.y + row) * static_cast<std::size_t>(im.image.width) +
                                       static_cast<std::size_t>(glyph.x)],
                      bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, static_cast<std::size_t>(glyph.width));
        }
        ++im.image.version;
      }
    }
  }
  // Stored only after Place, which may clear the map; an earlier entry would be lost. A glyph that
  // failed to load is cached empty.
  return im.glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine::ui
