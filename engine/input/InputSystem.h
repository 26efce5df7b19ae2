#pragma once
// engine/input/InputSystem: turns a world's pointer events into button presses and scene taps.
//
// Each event goes to the interface first: a press over an interface element is the interface's
// (the element's button hears PointerDown, PointerEnter and at release PointerUp with whether
// the pointer is still over it, which clicks); a press over nothing of the interface belongs to
// the scene, and if it ends as a tap (see PointerState) every SceneTapHandler hears the ray
// through the main camera. The mouse also hovers: the button under it hears PointerEnter and
// PointerExit. Losing focus cancels every press (buttons hear PointerUp(false), no tap).
// A press that turns into a drag goes to the pressed element's drag handler (see PointerHandler)
// as OnBeginDrag, OnDrag per move and OnEndDrag; once something took the drag, the release is no
// click, so scrolling a list of buttons presses none of them.
//
// The windowed runner feeds the window's events at the start of each frame, before the frame's
// updates; tests feed made-up events the same way.
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerState.h"
#include "engine/ui/UiHitTest.h"

#include <vector>

namespace engine {

class Button;

class InputSystem : public WorldModule {
 public:
  explicit InputSystem(World& world) : world_(world) {}

  GestureSettings settings;

  // Starts a frame at `nowMicros` (real time): last frame's Began and Ended pointers move on,
  // long presses become holds.
  void BeginFrame(int64_t nowMicros);
  void Process(const InputEvent& event);

  const std::vector<PointerState>& pointers() const { return pointers_; }
  const PointerState* Find(int pointerId) const;
  // Taps that reached the scene since the world began; for tests and tools.
  int sceneTaps() const { return sceneTaps_; }

 private:
  struct Press {
    int pointerId;
    Button* button;  // the button that took the press, if any
    bool inside;     // the pointer is over that button now
    GameObject* dragTarget = nullptr;  // whose handlers hear the drag, if any
    bool dragging = false;
  };

  PointerState& Pointer(int id, PointerKind kind);
  void Down(const InputEvent& e);
  void Move(const InputEvent& e);
  void Up(const InputEvent& e, bool cancelled);
  void CancelAll();
  void Drag(Press& press, const PointerState& p, Vec2 delta);
  void EndDrag(Press& press);
  void Hover(Vec2 position);
  Press* FindPress(int pointerId);
  Button* LiveOrNull(Button* button) const;

  World& world_;
  UiHitTest hits_;
  std::vector<PointerState> pointers_;
  std::vector<Press> presses_;
  Button* hovered_ = nullptr;
  int sceneTaps_ = 0;
};

}  // namespace engine
