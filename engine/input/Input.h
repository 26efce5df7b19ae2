#pragma once
// engine/input/Input: the pointers of the running world, as game code reads them.
//
// The mouse is pointer 0 and is always listed once it has moved; fingers are touches 1, 2, ...
// while down and in the frame they lift (phase Ended). Positions are screen pixels from the
// bottom-left corner. With no window (headless) there are no pointers.
#include "engine/core/Math.h"
#include "engine/input/PointerState.h"

namespace engine {

class Input {
 public:
  // Fingers on the screen (down, or lifted this frame).
  static int touchCount();
  // The i-th finger, 0 <= i < touchCount().
  static const PointerState* GetTouch(int index);
  // The left mouse button is held / went down this frame / came up this frame.
  static bool GetMouseButton();
  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  static Vec2 mousePosition();
  // Any pointer by id (0 the mouse), or nullptr.
  static const PointerState* Pointer(int id);
};

}  // namespace engine
