#pragma once
// engine/render/Sprite: named images. A sprite is a handle the UI and the renderers carry; the
// pixels behind a name are made by the drawing module when a window exists.
#include <string>
#include <string_view>

namespace engine {

struct Sprite {
  std::string name;
};

// Textures are named like sprites; a sprite's texture has the sprite's name.
using Texture = Sprite;

class Sprites {
 public:
  // The one sprite of this name (created on first use); the pointer stays valid for the run.
  // An empty name gives nullptr, the "no sprite" handle.
  static const Sprite* Get(std::string_view name);
};

}  // namespace engine
