#pragma once
// engine/ui/PointerHandler: what a component implements to hear the pointer on its object's
// button. The button tells every enabled handler on its own object, in component order, so
// behaviours that extend a button (hold to repeat, a pressed look) need no subscription, and a
// clone of a template talks to its own handlers only.
namespace engine {

class PointerHandler {
 public:
  virtual void OnPointerDown() {}
  // `inside`: the pointer was released over the button.
  virtual void OnPointerUp(bool /*inside*/) {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

 protected:
  PointerHandler() = default;
  PointerHandler(const PointerHandler&) = default;
  PointerHandler& operator=(const PointerHandler&) = default;
  ~PointerHandler() = default;
};

}  // namespace engine
