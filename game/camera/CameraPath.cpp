/*
 * Blends two neighbouring points of a closed chain in local space, then carries the result into
 * the world through this object's transform.
 */
#include "game/camera/CameraPath.h"

#include <cmath>

CameraPath::Span CameraPath::SpanAt(float factor) const {
  const auto n = static_cast<double>(points.size());
  double wrapped = std::fmod(static_cast<double>(factor), n);
  // fmod keeps the sign of its input: with 4 points, -0.5 becomes 3.5, halfway from the last point
  // to the first.
  if (wrapped < 0) wrapped += n;
  auto from = static_cast<std::size_t>(wrapped);
  if (from >= points.size()) from = 0;  // fmod may round up to n itself
  const auto t = static_cast<float>(wrapped - static_cast<double>(from));
  return {from, (from + 1) % points.size(), t};
}

engine::Vec3 CameraPath::PositionAt(float factor) const {
  // SpanAt needs at least one point, as it takes remainders by the count.
  if (points.empty()) return transform().position();
  const Span s = SpanAt(factor);
  return transform().TransformPoint(engine::Vec3::Lerp(points[s.from].position, points[s.to].position, s.t));
}

engine::Quat CameraPath::RotationAt(float factor) const {
  if (points.empty()) return transform().rotation();
  const Span s = SpanAt(factor);
  return transform().rotation() * engine::Quat::Slerp(points[s.from].rotation, points[s.to].rotation, s.t);
}

void CameraPath::PlaceCamera(float factor) const {
  if (!camera) return;
  camera->SetPosition(PositionAt(factor));
  camera->SetRotation(RotationAt(factor));
}
