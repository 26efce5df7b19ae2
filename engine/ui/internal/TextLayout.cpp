#include "engine/ui/internal/TextLayout.h"

#if MARBELON_HAVE_UNIBREAK
#include <linebreak.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <mutex>

namespace engine::ui {
namespace {
// Inline icons are square, a little larger than capital letters, with a small gap either side.
constexpr float kIconHeight = 0.95f;  // of the font's pixel size
constexpr float kIconGap = 0.06f;

struct Piece {
  char32_t codepoint = 0;  // 0 for an icon
  const TextRun* run = nullptr;
  int pixelSize = 0;
  float advance = 0;
};

struct Line {
  std::size_t first = 0, last = 0;  // pieces [first, last)
  float width = 0;
  float ascender = 0, descender = 0, height = 0;
};

void Measure(std::vector<Piece>& pieces, const std::vector<TextRun>& runs, float pixelsPerUnit, GlyphAtlas& atlas) {
  pieces.clear();
  std::u32string codepoints;
  for (const TextRun& run : runs) {
    const int px = std::max(1, static_cast<int>(std::lround(run.size * pixelsPerUnit)));
    if (run.isIcon()) {
      pieces.push_back({0, &run, px, static_cast<float>(px) * (kIconHeight + 2 * kIconGap)});
      continue;
    }
    DecodeUtf8(run.text, codepoints);
    char32_t previous = 0;  // kerning pairs stay within a run: one size, one weight
    for (char32_t c : codepoints) {
      const float advance = c == U'\n' ? 0.0f : atlas.Get(c, px, run.bold).advance;
      // The pair's adjustment widens or narrows the gap after the left character, so line
      // widths and the pen agree.
      if (previous && c != U'\n') pieces.back().advance += atlas.Kerning(previous, c, px);
      pieces.push_back({c, &run, px, advance});
      previous = c == U'\n' ? 0 : c;
    }
  }
}

#if MARBELON_HAVE_UNIBREAK
// Where a line may end, by the Unicode line breaking rules: after spaces in English, between
// most ideographs in Chinese, never before closing punctuation. allowed[i]: after piece i.
void BreakOpportunities(const std::vector<Piece>& pieces, std::vector<char>& allowed) {
  static std::once_flag once;
  std::call_once(once, [] { init_linebreak(); });
  std::vector<utf32_t> text(pieces.size());
  // An icon breaks like any other inline object.
  for (std::size_t i = 0; i < pieces.size(); ++i) text[i] = pieces[i].codepoint ? pieces[i].codepoint : U'\uFFFC';
  std::vector<char> breaks(pieces.size());
  if (!pieces.empty()) set_linebreaks_utf32(text.data(), text.size(), "", breaks.data());
  allowed.assign(pieces.size(), 0);
  for (std::size_t i = 0; i < pieces.size(); ++i) allowed[i] = breaks[i] == LINEBREAK_ALLOWBREAK;
}
#else
bool Ideograph(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF); }
bool Closing(char32_t c) {
  return c == U'\u3002' || c == U'\uFF0C' || c == U'\uFF01' || c == U'\uFF1F' || c == U'\u3001' || c == U'\uFF1A' ||
         c == U'\uFF1B' || c == U'\u300D' || c == U'\u300F' || c == U'\uFF09' || c == U'\u2026';
}
// A smaller rule where the Unicode one is not built in: after a space, and between ideographs
// unless closing punctuation follows.
void BreakOpportunities(const std::vector<Piece>& pieces, std::vector<char>& allowed) {
  allowed.assign(pieces.size(), 0);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const char32_t c = pieces[i].codepoint, next = pieces[i + 1].codepoint;
    allowed[i] = c == U' ' || ((Ideograph(c) || Ideograph(next)) && !Closing(next) && next != U' ');
  }
}
#endif

void BreakLines(const std::vector<Piece>& pieces, float maxWidth, bool wrap, GlyphAtlas& atlas, std::vector<Line>& lines) {
  lines.clear();
  std::vector<char> allowed;
  if (wrap) BreakOpportunities(pieces, allowed);
  Line line;
  std::size_t lastBreak = SIZE_MAX;  // the latest piece after which the line may end
  auto finish = [&](std::size_t end, std::size_t next) {
    line.last = end;
    line.width = 0;
    for (std::size_t i = line.first; i < end; ++i) line.width += pieces[i].advance;
    lines.push_back(line);
    line = Line{};
    line.first = next;
    lastBreak = SIZE_MAX;
  };
  float width = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (p.codepoint == U'\n') {
      finish(i, i + 1);
      width = 0;
      continue;
    }
    width += p.advance;
    if (wrap && width > maxWidth && lastBreak != SIZE_MAX && lastBreak >= line.first && lastBreak < i) {
      // A space at the break is dropped rather than left hanging at the line's end.
      const std::size_t at = lastBreak;
      if (pieces[at].codepoint == U' ') {
        finish(at, at + 1);
      } else {
        finish(at + 1, at + 1);
      }
      width = 0;
      for (std::size_t j = line.first; j <= i; ++j) width += pieces[j].advance;
    }
    if (wrap && allowed[i]) lastBreak = i;
  }
  finish(pieces.size(), pieces.size());
  for (Line& l : lines) {
    // An empty line still takes the height of the text around it: that of the break before it.
    std::size_t from = l.first, to = l.last;
    if (from == to && !pieces.empty()) {
      from = from > 0 ? from - 1 : 0;
      to = from + 1;
    }
    for (std::size_t i = from; i < to; ++i) {
      const FontMetrics m = atlas.Metrics(pieces[i].pixelSize);
      l.ascender = std::max(l.ascender, m.ascender);
      l.descender = std::max(l.descender, m.descender);
      l.height = std::max(l.height, m.lineHeight);
    }
  }
}
}  // namespace

void DecodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t c = b;
    if (b >= 0x80) {
      if ((b & 0xE0) == 0xC0) {
        extra = 1, c = b & 0x1F;
      } else if ((b & 0xF0) == 0xE0) {
        extra = 2, c = b & 0x0F;
      } else if ((b & 0xF8) == 0xF0) {
        extra = 3, c = b & 0x07;
      } else {
        out.push_back(U'\uFFFD');
        ++i;
        continue;
      }
    }
    bool ok = i + extra < text.size();
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
}

float LayOutText(const std::vector<TextRun>& runs, const TextBox& box, GlyphAtlas& atlas, std::vector<TextItem>& out) {
  std::vector<Piece> pieces;
  std::vector<Line> lines;
  float scale = 1;
  // At most two passes: measured at full size, then again at the size that fits, rasterised
  // anew at that size so shrunk text stays sharp.
  for (int pass = 0; pass < 2; ++pass) {
    Measure(pieces, runs, box.pixelsPerUnit * scale, atlas);
    BreakLines(pieces, box.rect.width, box.wrap, atlas, lines);
    if (!box.shrinkToFit || pass == 1) break;
    float widest = 0, height = 0;
    for (const Line& l : lines) {
      widest = std::max(widest, l.width);
      height += l.height;
    }
    const float fit = std::min(widest > box.rect.width && widest > 0 ? box.rect.width / widest : 1.0f,
                               height > box.rect.height && height > 0 ? box.rect.height / height : 1.0f);
    if (fit >= 1.0f) break;
    scale = fit * 0.98f;  // pixel sizes round; keep a hair of room
  }

  float total = 0;
  for (const Line& l : lines) total += l.height;
  const int column = static_cast<int>(box.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(box.alignment) / 3;     // 0 top, 1 middle, 2 bottom
  float top = row == 0 ? box.rect.yMax() : row == 1 ? box.rect.y + (box.rect.height + total) / 2 : box.rect.y + total;
  for (const Line& l : lines) {
    // Half the leading above the ascender, so a single line sits centred in its line height.
    const float baseline = std::round(top - (l.height - l.ascender - l.descender) / 2 - l.ascender);
    float pen = column == 0 ? box.rect.x : column == 1 ? box.rect.x + (box.rect.width - l.width) / 2 : box.rect.xMax() - l.width;
    pen = std::round(pen);
    for (std::size_t i = l.first; i < l.last; ++i) {
      const Piece& p = pieces[i];
      if (p.codepoint == 0) {
        const float side = static_cast<float>(p.pixelSize) * kIconHeight;
        const float gap = static_cast<float>(p.pixelSize) * kIconGap;
        // Icons sit on the baseline, dipping like a round letter does.
        TextItem item;
        item.rect = {pen + gap, baseline - l.descender * 0.35f, side, side};
        item.icon = p.run->icon;
        item.tint = p.run->tint;
        item.color = p.run->color;
        out.push_back(item);
      } else if (p.codepoint != U' ') {
        const Glyph& g = atlas.Get(p.codepoint, p.pixelSize, p.run->bold);
        if (g.width > 0 && g.height > 0) {
          TextItem item;
          item.rect = {pen + static_cast<float>(g.bearingX), baseline + static_cast<float>(g.bearingY - g.height),
                       static_cast<float>(g.width), static_cast<float>(g.height)};
          item.atlasX = g.x;
          item.atlasY = g.y;
          item.atlasW = g.width;
          item.atlasH = g.height;
          item.color = p.run->color;
          out.push_back(item);
        }
      }
      pen += p.advance;
    }
    top -= l.height;
  }
  return scale;
}

}  // namespace engine::ui
