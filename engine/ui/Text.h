#pragma once
// engine/ui/Text: a UI label. The text may carry rich-text tags (bold, colour, size, inline
// sprites; see engine/ui/RichText), which the drawing module interprets.
//
// Drawn inside its RectTransform's rectangle, aligned by `alignment`; lines break at '\n' (and
// at spaces when `wrap` is on). With `shrinkToFit` a text too large for its rectangle is drawn
// smaller rather than spilling out. fontSize is in canvas units.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

enum class TextAlignment {
  TopLeft, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
};

class Text : public Behaviour<Text> {
 public:
  std::string text;
  Color color = Color::White();
  float fontSize = 36;
  bool bold = false;
  bool richText = true;
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = false;
  bool shrinkToFit = true;
};

}  // namespace engine
