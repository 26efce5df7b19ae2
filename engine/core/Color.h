#pragma once
// engine/core/Color: linear RGBA in 0..1.
namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  friend bool operator==(Color, Color) = default;
};

}  // namespace engine
