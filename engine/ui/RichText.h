#pragma once
// engine/ui/RichText: a label's text with its tags, turned into runs of one style each.
//
// Tags: <b>...</b> bold; <color=#RRGGBB>...</color> (also #RGB, #RRGGBBAA, a few names, with or
// without quotes); <size=N>...</size> in canvas units, or <size=N%> of the size around it;
// <sprite=N> an inline icon, entry N of the sprite sheet (engine/ui/SpriteSheet), drawn in its
// own colours, and <sprite=N tint=1> the same icon in the colour of the text around it; <br> a
// line break. Colour and size tags nest. Anything that is not one of these tags, a malformed
// tag included, is kept as plain text, so a stray '<' in a name still shows.
#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
  std::string text;  // UTF-8, may hold '\n'; empty for an icon
  int icon = -1;     // sprite sheet entry, or -1 for text
  bool tint = false; // the icon takes the run's colour
  bool bold = false;
  Color color = Color::White();
  float size = 36;

  bool isIcon() const { return icon >= 0; }
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Neighbouring texts of the same style come out as one run.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize);
// The text with every recognised tag removed (icons left out): for logs and tests.
std::string StripRichText(std::string_view text);

}  // namespace engine
