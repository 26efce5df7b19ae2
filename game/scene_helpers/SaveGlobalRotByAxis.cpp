/*
 * Splits the world rotation into Euler angles at the start and again in each late update, puts the
 * starting value back on the flagged axes, and rebuilds the rotation from the mix.
 */
#include "game/scene_helpers/SaveGlobalRotByAxis.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;

// The angles that Quat::Euler turns back into q: about z, then x, then y.
engine::Vec3 EulerOf(engine::Quat q) {
  // Rounding can push the sine just past 1, where asin returns NaN.
  const float sinX = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  const float x = std::asin(sinX);
  const float y = std::atan2(2 * (q.w * q.y + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
  const float z = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z));
  return {x * kDegrees, y * kDegrees, z * kDegrees};
}
}  // namespace

void SaveGlobalRotByAxis::Start() { angles_ = EulerOf(transform().rotation()); }

void SaveGlobalRotByAxis::LateUpdate() {
  engine::Vec3 now = EulerOf(transform().rotation());
  if (x) now.x = angles_.x;
  if (y) now.y = angles_.y;
  if (z) now.z = angles_.z;
  transform().SetRotation(engine::Quat::Euler(now.x, now.y, now.z));
}
