/*
 * Keeps a list of pointer states for game code to read and, beside it, a list of open presses that
 * remember which button and drag target were hit. BeginFrame must run before the frame's events,
 * because it clears the phases and deltas that Process then fills in. Down opens a press, Move
 * updates its gesture and feeds Drag, and Up closes it, ending in a click, a drag's end or a scene
 * tap. State is written before the callbacks it concerns, since those run game code.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/input/SceneTapHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {
namespace {
// Button callbacks run game code; like any callback, one that throws ends only itself.
template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::Error(std::string("input: ") + what + " threw: " + e.what());
  } catch (...) {
    log::Error(std::string("input: ") + what + " threw");
  }
}
// By index: a handler may add components to the object.
template <class F>
void TellDragHandlers(GameObject& object, const char* what, F&& f) {
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    // Activity is checked per component as the loop reaches it, so a handler that disables a later
    // one keeps that one from being called.
    if (!c->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<PointerHandler*>(c); handler && handler->HandlesDrag()) {
      Guarded(what, [&] { f(*handler); });
    }
  }
}
}  // namespace

const PointerState* InputSystem::Find(int pointerId) const {
  for (const PointerState& p : pointers_) {
    if (p.id == pointerId) return &p;
  }
  return nullptr;
}

// Finds the pointer or adds it unpressed. Adding may move the vector's storage, so a reference
// obtained earlier must not be used after a call that can add a pointer.
PointerState& InputSystem::Pointer(int id, PointerKind kind) {
  for (PointerState& p : pointers_) {
    if (p.id == id) return p;
  }
  PointerState& p = pointers_.emplace_back();
  p.id = id;
  p.kind = kind;
  return p;
}

InputSystem::Press* InputSystem::FindPress(int pointerId) {
  for (Press& press : presses_) {
    if (press.pointerId == pointerId) return &press;
  }
  return nullptr;
}

// hovered_ and Press::button are kept between events, while the button may be destroyed in the
// meantime. Pass them through here before dereferencing; comparing the raw addresses is all that
// is done without it.
Button* InputSystem::LiveOrNull(Button* button) const { return hits_.WasLive(button) ? button : nullptr; }

void InputSystem::BeginFrame(int64_t nowMicros) {
  // Fingers that lifted last frame are gone; the mouse stays, to answer where it is.
  std::erase_if(pointers_, [](const PointerState& p) {
    return p.kind == PointerKind::Touch && (p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled);
  });
  for (PointerState& p : pointers_) {
    p.phase = PointerPhase::Stationary;
    p.deltaPosition = {};
    // Time alone makes a hold, with no event needed: at the default 500,000 microseconds, a press
    // stamped 1,000,000 becomes one in the first frame at 1,500,000 or later. A press that is
    // already a drag stays a drag.
    if (p.pressed && p.gesture == Gesture::Undecided && nowMicros - p.pressMicros >= settings.holdMicros) {
      p.gesture = Gesture::Hold;
    }
  }
}

void InputSystem::Process(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::PointerDown: Down(e); break;
    case InputEventType::PointerMove: Move(e); break;
    case InputEventType::PointerUp: Up(e, false); break;
    case InputEventType::PointerCancel: Up(e, true); break;
    case InputEventType::FocusLost:
    case InputEventType::Minimized: CancelAll(); break;
    default: break;
  }
}

void InputSystem::Hover(Vec2 position) {
  const UiHit hit = hits_.Find(world_, position);
  Button* now = hit.button;
  Button* before = LiveOrNull(hovered_);
  if (now == before) return;
  // Stored before the callbacks, so code they run already finds the new button here. A previous
  // button that is gone counts as null and hears no exit.
  hovered_ = now;
  if (before) Guarded("PointerExit", [&] { before->PointerExit(); });
  if (now) Guarded("PointerEnter", [&] { now->PointerEnter(); });
}

void InputSystem::Down(const InputEvent& e) {
  PointerState& p = Pointer(e.pointerId, e.kind);
  // Closing the old press first keeps one entry per pointer in presses_, which FindPress relies on
  // as it returns the first match.
  if (p.pressed) Up(e, true);  // a press we never heard end
  const UiHit hit = hits_.Find(world_, e.position);
  p.kind = e.kind;
  p.pressed = true;
  p.phase = PointerPhase::Began;
  // A finger that comes down has not moved yet; only the mouse travelled to where it pressed.
  p.deltaPosition = e.kind == PointerKind::Touch ? Vec2{} : e.position - p.position;
  p.position = p.pressPosition = e.position;
  p.pressMicros = e.timeMicros;
  p.gesture = Gesture::Undecided;
  // Fixed for the whole press and true for elements that are not buttons too, so Up sends no scene
  // tap for a press that began on a plain panel.
  p.overUi = hit.target != nullptr;
  presses_.push_back({e.pointerId, hit.button, hit.button != nullptr, hit.dragTarget, false});
  if (!hit.button) return;
  Button* button = hit.button;
  // A finger does not hover, so its enter is sent here, ahead of the press; the mouse gets its
  // enter from Hover.
  if (e.kind == PointerKind::Touch) Guarded("PointerEnter", [&] { button->PointerEnter(); });
  Guarded("PointerDown", [&] { button->PointerDown(); });
}

void InputSystem::Drag(Press& press, const PointerState& p, Vec2 delta) {
  if (!press.dragTarget || !hits_.WasLive(press.dragTarget)) return;
  if (!press.dragging) {
    if (p.gesture != Gesture::Drag) return;
    press.dragging = true;
    TellDragHandlers(*press.dragTarget, "OnBeginDrag", [](PointerHandler& h) { h.OnBeginDrag(); });
    // The first OnDrag covers the whole way from the press, so content catches up with the
    // pointer: with a 12 pixel limit, moves of 8 and 8 pixels send nothing and then 16.
    delta = p.position - p.pressPosition;
  }
  if (delta == Vec2{}) return;
  TellDragHandlers(*press.dragTarget, "OnDrag", [delta](PointerHandler& h) { h.OnDrag(delta); });
}

void InputSystem::EndDrag(Press& press) {
  if (!press.dragging || !hits_.WasLive(press.dragTarget)) return;
  TellDragHandlers(*press.dragTarget, "OnEndDrag", [](PointerHandler& h) { h.OnEndDrag(); });
}

void InputSystem::Move(const InputEvent& e) {
  PointerState& p = Pointer(e.pointerId, e.kind);
  const Vec2 moved = e.position - p.position;
  // Adds up over the frame, as several moves may arrive in one: 3 and then 4 pixels to the right
  // give 7. BeginFrame resets it.
  p.deltaPosition = p.deltaPosition + (e.position - p.position);
  p.position = e.position;
  // Began survives moves in the same frame; otherwise GetMouseButtonDown would miss a press
  // followed at once by a move.
  if (p.phase != PointerPhase::Began) p.phase = p.pressed ? PointerPhase::Moved : PointerPhase::Stationary;
  if (p.pressed && p.gesture != Gesture::Drag) {
    const Vec2 d = e.position - p.pressPosition;
    const float slop = settings.tapDistancePoints * Screen::pixelsPerPoint();
    // Squared lengths avoid a root. With 12 points at 2 pixels per point the limit is 24 pixels,
    // and exactly 24 is not yet a drag. A hold may still turn into a drag here.
    if (d.x * d.x + d.y * d.y > slop * slop) p.gesture = Gesture::Drag;
  }
  if (e.kind == PointerKind::Mouse) {
    Hover(e.position);
  }
  Press* press = FindPress(e.pointerId);
  if (!press || (!press->button && !press->dragTarget)) return;
  // Hover has just looked for the mouse; no second hit test.
  const UiHit hit = e.kind == PointerKind::Mouse ? UiHit{} : hits_.Find(world_, e.position);
  Drag(*press, p, moved);
  if (!press->button) return;
  // Hover has already sent the mouse's enter and exit, so only the flag is updated; sending them
  // here as well would double them.
  if (e.kind == PointerKind::Mouse) {
    press->inside = hovered_ == press->button;
    return;
  }
  const bool inside = hit.button == press->button;
  if (inside == press->inside) return;
  press->inside = inside;
  Button* button = LiveOrNull(press->button);
  if (!button) return;
  if (inside) {
    Guarded("PointerEnter", [&] { button->PointerEnter(); });
  } else {
    Guarded("PointerExit", [&] { button->PointerExit(); });
  }
}

void InputSystem::Up(const InputEvent& e, bool cancelled) {
  PointerState& p = Pointer(e.pointerId, e.kind);
  if (!p.pressed) return;
  p.pressed = false;
  const Vec2 previous = p.position;
  p.deltaPosition = p.deltaPosition + (e.position - p.position);
  p.position = e.position;
  p.phase = cancelled ? PointerPhase::Canceled : PointerPhase::Ended;
  // BeginFrame judges holds only once a frame, so a press that passed the hold time since then is
  // caught here.
  if (p.gesture == Gesture::Undecided) {
    p.gesture = e.timeMicros - p.pressMicros >= settings.holdMicros ? Gesture::Hold : Gesture::Tap;
  }
  const UiHit hit = hits_.Find(world_, e.position);
  Press press{e.pointerId, nullptr, false};
  if (Press* found = FindPress(e.pointerId)) {
    // Copied and erased before any callback runs, so the calls below don't depend on an entry in
    // presses_.
    press = *found;
    presses_.erase(presses_.begin() + (found - presses_.data()));
  }
  // Movement that arrives with the release is delivered before OnEndDrag. A cancelled press passes
  // zero, which sends no last OnDrag.
  Drag(press, p, cancelled ? Vec2{} : e.position - previous);
  EndDrag(press);
  if (Button* button = LiveOrNull(press.button)) {
    // A click needs the release over the same button and no drag under way. Without a drag target,
    // a press that wandered off and came back still clicks.
    const bool inside = !cancelled && !press.dragging && hit.button == button;
    Guarded("PointerUp", [&] { button->PointerUp(inside); });
    // A finger that lifts leaves the button (unless it had slid off already).
    if (e.kind == PointerKind::Touch && press.inside) Guarded("PointerExit", [&] { button->PointerExit(); });
  }
  // The scene hears only a tap that began off the interface; holds and drags stop here. The ray
  // goes through the release position, and the tap is counted even if no handler is registered.
  if (cancelled || p.overUi || p.gesture != Gesture::Tap) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(e.position);
  ++sceneTaps_;
  SceneTaps::Dispatch(world_, ray.origin, ray.direction);
}

void InputSystem::CancelAll() {
  for (PointerState& p : pointers_) {
    // Up finds the existing entry for this id and adds none, so it doesn't disturb the loop over
    // pointers_.
    if (p.pressed) Up({InputEventType::PointerCancel, p.id, p.kind, p.position, p.pressMicros}, true);
  }
  if (Button* before = LiveOrNull(hovered_)) Guarded("PointerExit", [&] { before->PointerExit(); });
  hovered_ = nullptr;
}

}  // namespace engine
