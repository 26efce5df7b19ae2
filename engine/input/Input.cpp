/*
 * Answers game code's questions about touches and the mouse by reading the current world's
 * InputSystem afresh on each call, with nothing stored here. With no current world or no such
 * module, counts are 0, pointers null, buttons false and the mouse position a default Vec2.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
const InputSystem* System() {
  const World* world = World::current();
  return world ? world->FindModule<InputSystem>() : nullptr;
}
}  // namespace

int Input::touchCount() {
  const InputSystem* system = System();
  if (!system) return 0;
  int count = 0;
  for (const PointerState& p : system->pointers()) count += p.kind == PointerKind::Touch ? 1 : 0;
  return count;
}

const PointerState* Input::GetTouch(int index) {
  const InputSystem* system = System();
  if (!system) return nullptr;
  for (const PointerState& p : system->pointers()) {
    // The kind is tested first, so the mouse uses up no index: with the mouse and two fingers
    // listed, index 1 passes finger one and returns finger two. A negative or too large index ends
    // in nullptr. The result points into the system's own list, which changes between frames, so
    // don't keep it.
    if (p.kind == PointerKind::Touch && index-- == 0) return &p;
  }
  return nullptr;
}

const PointerState* Input::Pointer(int id) {
  const InputSystem* system = System();
  return system ? system->Find(id) : nullptr;
}

bool Input::GetMouseButton() {
  const PointerState* mouse = Pointer(0);
  return mouse && mouse->pressed;
}

bool Input::GetMouseButtonDown() {
  const PointerState* mouse = Pointer(0);
  return mouse && mouse->phase == PointerPhase::Began;
}

bool Input::GetMouseButtonUp() {
  const PointerState* mouse = Pointer(0);
  return mouse && mouse->phase == PointerPhase::Ended;
}

Vec2 Input::mousePosition() {
  const PointerState* mouse = Pointer(0);
  return mouse ? mouse->position : Vec2{};
}

}  // namespace engine
