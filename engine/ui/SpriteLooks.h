#pragma once
// engine/ui/SpriteLooks: what a sprite looks like when drawn. Our art is generated: each sprite
// name maps to a simple shape in a colour (content/ui/sprites.json), with an optional inner shape
// on top (the face of a coin, the highlight of a button). A name the file does not list is a
// rounded rectangle in a soft colour derived from the name, so every sprite shows something and
// different sprites look different.
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine {

struct SpriteLook {
  UiShape shape = UiShape::RoundedRect;
  Color color = Color::White();
  float radius = 18;  // corner radius of rounded rectangles, canvas units
  bool hasInner = false;
  UiShape innerShape = UiShape::Ellipse;
  Color innerColor = Color::White();
  float innerScale = 0.7f;  // of the outer size
};

class SpriteLooks {
 public:
  // The look of a sprite; nullptr (no sprite) is a plain rectangle in the image's colour.
  static const SpriteLook& Of(const Sprite* sprite);
  // The look a file entry describes, over the given defaults (for tests and tools).
  static SpriteLook Parse(const nlohmann::json& entry, SpriteLook defaults);
  // The look of a name the file does not know.
  static SpriteLook Fallback(std::string_view name);
  // Forgets what was read, so the next lookup reads content/ui/sprites.json again.
  static void Reload();
};

}  // namespace engine
