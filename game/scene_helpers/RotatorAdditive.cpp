/*
 * Turns the part by a factor that eases by at most 10 per second towards speedIncrMul * (step -
 * 1), so stage 1 means standing still.
 */
#include "game/scene_helpers/RotatorAdditive.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

void RotatorAdditive::Update() {
  const float dt = engine::Time::deltaTime();
  const float goal = speedIncrMul * static_cast<float>(step - 1);
  mul += std::clamp(goal - mul, -10 * dt, 10 * dt);
  const engine::Vec3 turn = rotateAxis * (speed * mul * dt);
  transform().localRotation = transform().localRotation * engine::Quat::Euler(turn.x, turn.y, turn.z);
}

void RotatorAdditive::AddSpeed() {
  // With steps = 3, calls take step to 2, 3 and then back to 1.
  if (++step <= steps) return;
  step = 1;
  onFullSpeed.Invoke();
}
