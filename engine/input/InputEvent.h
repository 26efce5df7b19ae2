#pragma once
// engine/input/InputEvent: what the window reports, free of the window library's types.
//
// Pointer positions are screen pixels from the bottom-left corner (engine/render/Screen). The
// mouse is pointer 0 (its left button presses); each finger on a touch screen is a pointer of its
// own, numbered from 1 in the order the fingers came down, for as long as it stays down.
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

enum class InputEventType {
  PointerDown,
  PointerMove,  // with or without a press (a mouse hovering moves too)
  PointerUp,
  PointerCancel,  // the system took the pointer away (focus lost mid-press)
  Quit,
  Resized,      // the drawable size changed; Screen already tells the new size
  FocusGained,
  FocusLost,
  Minimized,    // the app went to the background
  Restored,
};

enum class PointerKind { Mouse, Touch };

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  int pointerId = 0;
  PointerKind kind = PointerKind::Mouse;
  Vec2 position;
  int64_t timeMicros = 0;  // real time, on the frame clock's scale
};

}  // namespace engine
