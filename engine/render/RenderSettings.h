#pragma once
// engine/render/RenderSettings: the lighting every scene shares unless it places its own light.
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct RenderSettings {
  // Light that reaches every surface from all sides, added to the directional light.
  static inline Color ambientLight{0.42f, 0.44f, 0.50f, 1};
  // Where light travels when the scene has no Light: down, to the right and into the picture.
  static inline Vec3 defaultLightDirection{0.35f, -0.75f, 0.55f};
  static inline Color defaultLightColor{1.0f, 0.97f, 0.92f, 1};
  // Trails drawn at most per frame; beyond this many live ones the rest go without, which keeps
  // a crowded frame's cost flat (the balls themselves still draw).
  static inline int maxTrails = 300;
  // Set while a window draws. Headless runs leave it off, and scenes then skip what only shows
  // on screen and would cost work every frame for every ball (trails, tints).
  static inline bool drawing = false;
  // Samples per pixel the player asked for (the settings' switch); 0 leaves edges hard. Where the
  // window has no multisampling (software drivers), any value above 0 runs the post edge filter.
  static inline int antiAliasing = 8;
  // The ink of the edge lines a depth-normals camera draws; alpha is how dark they go.
  static inline Color edgeLineColor{0.10f, 0.08f, 0.14f, 0.6f};
};

}  // namespace engine
