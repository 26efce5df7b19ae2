#pragma once
// engine/input/PointerState: one pointer (the mouse or a finger) as the game can read it.
//
// A press starts as a candidate tap. Moving further than the tap distance from where it came
// down makes it a drag; staying down longer than the hold time without becoming a drag makes it
// a hold. Released before either, it is a tap. The three never mix: a drag never becomes a hold
// and a hold that then moves becomes a drag, not a tap.
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

#include <cstdint>

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Gesture { Undecided, Tap, Hold, Drag };

struct PointerState {
  int id = 0;
  PointerKind kind = PointerKind::Mouse;
  PointerPhase phase = PointerPhase::Ended;
  bool pressed = false;
  Vec2 position;
  Vec2 deltaPosition;   // since the last frame, pixels
  Vec2 pressPosition;
  int64_t pressMicros = 0;
  Gesture gesture = Gesture::Undecided;
  bool overUi = false;  // the press began over an interface element
};

// Distances and times that tell the gestures apart.
struct GestureSettings {
  float tapDistancePoints = 12;  // window points; multiplied by Screen::pixelsPerPoint()
  int64_t holdMicros = 500'000;
};

}  // namespace engine
