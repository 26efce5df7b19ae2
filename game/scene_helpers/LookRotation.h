#pragma once
// LookRotation: the rotation whose forward is `forward` and whose up leans towards `up`, for the
// helpers that turn an object to face something.
#include "engine/core/Math.h"

#include <cmath>

inline engine::Quat LookRotation(engine::Vec3 forward, engine::Vec3 up = {0, 1, 0}) {
  using engine::Vec3;
  const Vec3 f = forward.Normalized();
  if (f.Length() < 0.5f) return {};
  Vec3 r = Vec3::Cross(up, f).Normalized();
  if (r.Length() < 0.5f) r = Vec3::Cross(std::fabs(f.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}, f).Normalized();
  const Vec3 u = Vec3::Cross(f, r);
  // The columns r, u, f as a quaternion.
  const float trace = r.x + u.y + f.z;
  engine::Quat q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q;
}
