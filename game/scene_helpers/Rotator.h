#pragma once
// Rotator: turns its object steadily about a local axis, in degrees per second of game time
// (so a frozen game stops it and a faster game turns it faster).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

class Rotator : public engine::Behaviour<Rotator> {
 public:
  engine::Vec3 axis{0, 0, 1};
  float degreesPerSecond = 45;

  void FixedUpdate() override {
    transform().localRotation =
        transform().localRotation * engine::Quat::AngleAxis(degreesPerSecond * engine::Time::deltaTime(), axis);
  }
};
