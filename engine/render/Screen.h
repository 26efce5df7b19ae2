#pragma once
// engine/render/Screen: the size of what the game is drawn into, in pixels.
//
// Screen coordinates are pixels with the origin at the bottom-left corner and y up, the same for
// pointer positions, cameras and the interface. With no window (headless, tests) the screen is
// the portrait reference size, 1080 x 1920, so cameras and layouts still answer sensibly.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Drawable pixels per window point: 2 on a high-density display, 1 elsewhere. Sizes given in
  // points (touch slop, window sizes) are multiplied by this.
  static float pixelsPerPoint();

  // The window moves these; not for game code.
  struct Driver {
    static void SetSize(int width, int height, float pixelsPerPoint);
    static void Reset();
  };
};

}  // namespace engine
