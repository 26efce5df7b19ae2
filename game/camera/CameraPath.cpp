#include "game/camera/CameraPath.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

engine::Vec3 CameraPath::PointAt(float factor) const {
  if (points.empty()) return transform().position();
  if (points.size() == 1) return transform().TransformPoint(points.front());
  const float t = std::clamp(factor, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
  const auto i = std::min(static_cast<std::size_t>(std::floor(t)), points.size() - 2);
  const float local = t - static_cast<float>(i);
  return transform().TransformPoint(engine::Vec3::Lerp(points[i], points[i + 1], local));
}
