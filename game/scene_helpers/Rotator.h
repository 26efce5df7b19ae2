#pragma once
// Rotator: turns its object steadily about its own axes, `dir` × `speed` degrees per second of
// game time (so a frozen game stops it and a faster game turns it faster). It turns in the
// physics step: a wheel's colliders ride its Transform, and a turn between steps would shove
// balls the solver never saw coming.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

class Rotator : public engine::Behaviour<Rotator> {
 public:
  engine::Vec3 dir{0, 0, 1};
  float speed = 45;

  void Start() override { startRotation_ = transform().rotation(); }

  void FixedUpdate() override {
    const float step = speed * engine::Time::deltaTime();
    transform().localRotation =
        transform().localRotation * engine::Quat::Euler(dir.x * step, dir.y * step, dir.z * step);
  }

  // Back to where it stood when the level started (a ball through a region can call it).
  void ResetRot() { transform().SetRotation(startRotation_); }

 private:
  engine::Quat startRotation_{};
};
