#pragma once
// RotatorInWorlsDpase: turns about the world's axes, whatever its parent does: a sign that keeps
// spinning upright on a tilted or moving part.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

class RotatorInWorlsDpase : public engine::Behaviour<RotatorInWorlsDpase> {
 public:
  engine::Vec3 dir{0, 45, 0};  // degrees per second about x, y and z

  void Update() override {
    const engine::Vec3 turn = dir * engine::Time::deltaTime();
    transform().SetRotation(engine::Quat::Euler(turn.x, turn.y, turn.z) * transform().rotation());
  }
};
