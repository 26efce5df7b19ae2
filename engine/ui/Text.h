#pragma once
// engine/ui/Text: a UI label. The text may carry rich-text tags (bold, colour, size, inline
// sprites), which the drawing module interprets.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class Text : public Behaviour<Text> {
 public:
  std::string text;
  Color color = Color::White();
  float fontSize = 36;
};

}  // namespace engine
