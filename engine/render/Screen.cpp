#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 1920;
int width_ = kReferenceWidth;
int height_ = kReferenceHeight;
float pixelsPerPoint_ = 1.0f;
}  // namespace

int Screen::width() { return width_; }
int Screen::height() { return height_; }
float Screen::pixelsPerPoint() { return pixelsPerPoint_; }

void Screen::Driver::SetSize(int width, int height, float pixelsPerPoint) {
  // A minimised window reports 0 x 0; one pixel keeps every aspect ratio finite.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
}

void Screen::Driver::Reset() { SetSize(kReferenceWidth, kReferenceHeight, 1.0f); }

}  // namespace engine
