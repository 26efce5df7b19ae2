#pragma once
// ScriptPropLooks: what the props of the scripted sequences on the dummy island look like, built
// of primitives. Every piece is a renderer of the prop's own object, so the prop's animation turns
// it as one thing about its origin (a lever about its pivot, a dummy about its hips).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Color.h"

namespace ScriptPropLooks {

enum class Kind {
  Lever,          // a bar on a pivot with a knob at its end
  Pusher,         // a rod with a striking plate, on a foot
  Cart,           // a tub on two wheels with a handle
  Spinner,        // a bar with paddles about a hub
  Platform,       // a deck on two posts
  PressurePlate,  // a plate with a red button
  Figure,         // a crash-test dummy standing by
};

// `size` is the prop's overall extent; the pieces keep inside it (a figure: its height).
void Dress(engine::GameObject& prop, Kind kind, engine::Vec3 size, engine::Color color);

}  // namespace ScriptPropLooks
