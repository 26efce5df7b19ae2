#pragma once
// engine/render/ImageRgba: a picture in memory, 8-bit RGBA, top row first.
#include <cstdint>
#include <vector>

namespace engine {

struct ImageRgba {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width x height x 4

  const uint8_t* at(int x, int y) const {
    return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

}  // namespace engine
