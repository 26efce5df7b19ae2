#pragma once
// engine/render/Material: what a renderer draws with. Materials are shared between renderers;
// changing one changes every renderer that uses it.
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Material {
  const Texture* mainTexture = nullptr;
  Color color = Color::White();
};

}  // namespace engine
