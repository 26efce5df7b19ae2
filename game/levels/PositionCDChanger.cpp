/*
 * Enable loads a countdown, and Update moves the target towards its changed or its resting pose
 * depending on whether time is left.
 */
#include "game/levels/PositionCDChanger.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
  const engine::Vec3 d = to - from;
  const float length = d.Length();
  // Landing exactly on `to` prevents overshoot, and the tiny-length test avoids dividing by zero.
  return length <= step || length <= 1e-6f ? to : from + d * (step / length);
}
}  // namespace

// The resting scale is taken from the scene here, while the resting position is the configured
// normalPos.
void PositionCDChanger::Start() {
  if (!targetTransform) targetTransform = &transform();
  restScale_ = targetTransform->localScale;
}

void PositionCDChanger::Enable() {
  t = lifeTime;
  if (buttonAnim && animator) animator->SetTrigger(animPlayKey);
}

void PositionCDChanger::Update() {
  if (!targetTransform) return;
  const float dt = engine::Time::deltaTime();
  t -= dt;
  const bool changed = t > 0;
  targetTransform->localPosition = MoveTowards(targetTransform->localPosition, changed ? changePos : normalPos, speed * dt);
  targetTransform->localScale = MoveTowards(targetTransform->localScale, changed ? changeScale : restScale_, scaleSpeed * dt);
}
