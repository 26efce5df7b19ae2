#pragma once
// engine/ui/PointerHandler: what a component implements to hear the pointer on its object's
// button. The button tells every enabled handler on its own object, in component order, so
// behaviours that extend a button (hold to repeat, a pressed look) need no subscription, and a
// clone of a template talks to its own handlers only.
//
// Drags are told apart: input gives them to the nearest handler on or above the pressed element
// that asks for them (HandlesDrag), so a list under the finger scrolls even when the press landed
// on one of its buttons.
#include "engine/core/Math.h"

namespace engine {

class PointerHandler {
 public:
  virtual void OnPointerDown() {}
  // `inside`: the pointer was released over the button.
  virtual void OnPointerUp(bool /*inside*/) {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  virtual bool HandlesDrag() const { return false; }
  // Once the pointer has moved past the tap distance; then OnDrag for every move (the first one
  // carries the whole way from the press point, so nothing of the gesture is lost).
  virtual void OnBeginDrag() {}
  // `delta`: screen pixels since the last call.
  virtual void OnDrag(Vec2 /*delta*/) {}
  // At release, or when the press is cancelled.
  virtual void OnEndDrag() {}

 protected:
  PointerHandler() = default;
  PointerHandler(const PointerHandler&) = default;
  PointerHandler& operator=(const PointerHandler&) = default;
  ~PointerHandler() = default;
};

}  // namespace engine
