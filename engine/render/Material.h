#pragma once
// engine/render/Material: what a renderer draws with. Materials are shared between renderers;
// changing one changes every renderer that uses it. The renderer draws all the renderers of one
// mesh and one material in a single instanced call, so sharing a material is also what keeps
// the number of draw calls down; a renderer's own colour (MeshRenderer::SetColor) does not
// split the batch.
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
};

struct Material {
  std::string name;  // for scene code that picks materials by name
  const Texture* mainTexture = nullptr;
  Color color = Color::White();
  // Lit by the scene's light and ambient unless unlit (flat colour, for glows and markers).
  bool unlit = false;
  // Strength of the light's highlight, 0 (matte) to 1 (polished).
  float specular = 0.25f;
  // Drawn after every opaque thing, blended, without hiding what is behind it. A colour with
  // alpha below 1 needs this to show through.
  bool transparent = false;
  // Above 0: drawn as an ink outline instead: the mesh's back faces pushed out by this many
  // metres along the smoothed normals baked into its vertex colours (its own normals where it
  // has none), flat in `color`. Laid over a renderer as one of its further materials.
  float outline = 0;

  // Named values for custom shaders ("_Plane" for a clipping plane); unknown names read as zero.
  void SetVector(std::string_view property, Vector4 value) {
    for (auto& [key, v] : vectors) {
      if (key == property) {
        v = value;
        return;
      }
    }
    vectors.emplace_back(std::string(property), value);
  }
  Vector4 GetVector(std::string_view property) const {
    for (const auto& [key, v] : vectors) {
      if (key == property) return v;
    }
    return {};
  }

  std::vector<std::pair<std::string, Vector4>> vectors;  // through SetVector / GetVector
};

}  // namespace engine
