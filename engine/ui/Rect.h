#pragma once
// engine/ui/Rect: an axis-aligned rectangle, origin at its bottom-left corner, y up.
#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges on the low side belong to the rectangle, on the high side to its neighbour, so a point
  // on a shared edge hits exactly one of two touching rectangles.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect Scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
  friend bool operator==(Rect, Rect) = default;
};

}  // namespace engine
