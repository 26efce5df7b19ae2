#include "game/scene_helpers/StepRotator.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void StepRotator::Update() {
  waited_ += engine::Time::deltaTime();
  // A long frame may owe several ticks; a delay of zero or less ticks once a frame.
  for (int ticks = 0; waited_ >= delay && ticks < 8; ++ticks) {
    waited_ = delay > 0 ? waited_ - delay : 0;
    const engine::Vec3 turn = dir * angle;
    transform().localRotation = transform().localRotation * engine::Quat::Euler(turn.x, turn.y, turn.z);
  }
}
