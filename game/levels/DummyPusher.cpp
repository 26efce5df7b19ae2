/*
 * Turns the object's movement since the last frame into a target of 0, 0.5 or 1 and eases the
 * animation float towards it.
 */
#include "game/levels/DummyPusher.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
float Along(engine::Vec3 v, DummyPusher::Dir axis) {
  switch (axis) {
    case DummyPusher::Dir::x: return v.x;
    case DummyPusher::Dir::y: return v.y;
    case DummyPusher::Dir::z: return v.z;
  }
  return v.y;
}
}  // namespace

void DummyPusher::Update() {
  const engine::Vec3 position = transform().localPosition;
  float d = Along(position - lastPosition_, dirAxis);
  if (inverse) d = -d;
  // kRest is compared with the distance moved in one frame, not with a speed, so the threshold
  // depends on the frame rate.
  dir = std::fabs(d) <= kRest ? 0.5f : (d > 0 ? 1.0f : 0.0f);
  const float step = transitionSpeed * engine::Time::deltaTime();
  // min and max stop the step at the target; at speed 2, going from 0.5 to 1 takes 0.25 s.
  currDir = currDir < dir ? std::min(currDir + step, dir) : std::max(currDir - step, dir);
  if (anims) anims->SetFloat(floatKey, currDir);
  lastPosition_ = position;
}
