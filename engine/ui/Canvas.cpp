/*
 * Works out the canvas scale from the current screen on each call, and the canvas size by dividing
 * the screen by that scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::scaleFactor() const {
  const float w = static_cast<float>(Screen::width()) / std::max(1.0f, referenceResolution.x);
  const float h = static_cast<float>(Screen::height()) / std::max(1.0f, referenceResolution.y);
  const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms lets ratios of 2 and 0.5 cancel out at the middle setting: (1 - 1) / 2 =
  // 0, so the factor is 1.
  return std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
}

Vec2 Canvas::size() const {
  const float s = scaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

}  // namespace engine
