#pragma once
// ScenePointer: the pointer the cameras follow, the first finger on the screen or else the
// mouse, measured in screen heights from the bottom-left corner. One unit for both axes and for
// every window size: a drag across half the screen turns a camera as far on a small phone as on
// a tablet, and a camera that moves while dragged does not change what the finger's travel means.
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace ScenePointer {

inline const engine::PointerState* Primary() {
  if (const engine::PointerState* touch = engine::Input::GetTouch(0)) return touch;
  return engine::Input::Pointer(0);
}

inline engine::Vec2 ToUnits(engine::Vec2 pixels) {
  const float h = static_cast<float>(std::max(1, engine::Screen::height()));
  return {pixels.x / h, pixels.y / h};
}

inline engine::Vec2 Position() {
  const engine::PointerState* p = Primary();
  return p ? ToUnits(p->position) : engine::Vec2{};
}

}  // namespace ScenePointer
