/*
 * Each call moves a target rotation on, and each frame turns the local rotation towards it by at
 * most speed times the frame time.
 */
#include "game/scene_helpers/RotatorTowards.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
float AngleBetween(engine::Quat a, engine::Quat b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from giving
  // acos more than 1, which yields NaN.
  const float d = std::min(1.0f, std::abs(engine::Quat::Dot(a, b)));
  return 2 * std::acos(d) * 180.0f / 3.14159265f;
}
}  // namespace

void RotatorTowards::OnEnable() {
  // The target is taken once, so disabling the part in mid-turn keeps the turn still owed.
  if (hasTarget_) return;
  hasTarget_ = true;
  target_ = transform().localRotation;
}

void RotatorTowards::Update() {
  const engine::Quat now = transform().localRotation;
  const float left = AngleBetween(now, target_);
  if (left <= 1e-4f) return;
  const float step = speed * engine::Time::deltaTime();
  transform().localRotation = step >= left ? target_ : engine::Quat::Slerp(now, target_, step / left);
}

void RotatorTowards::RotateTowards() { target_ = target_ * engine::Quat::AngleAxis(angle, dir); }
