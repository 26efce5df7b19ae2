#pragma once
// ForceField: a trigger that pushes balls along the forward axis of its first child: once on
// entry ("Force field") or every physics step while they stay ("Force Field Stay").
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ForceField : public engine::Behaviour<ForceField> {
 public:
  float force = 10;

  engine::Vec3 Direction() const {
    const auto& children = transform().children();
    return children.empty() ? transform().forward() : children.front()->forward();
  }
};
