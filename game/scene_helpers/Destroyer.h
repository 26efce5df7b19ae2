#pragma once
// Destroyer: lets a scene event (an animation's end, a button) remove the object it is on.
#include "engine/core/Component.h"
#include "engine/core/World.h"

class Destroyer : public engine::Behaviour<Destroyer> {
 public:
  void Destroy() { engine::Destroy(gameObject()); }
};
