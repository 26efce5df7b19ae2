#include "game/camera/CameraFraming.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace CameraFraming {
namespace {
constexpr float kNearest = 0.5f;  // no corner closer than this in front of the camera

std::array<engine::Vec3, 8> Corners(const engine::Bounds& b) {
  std::array<engine::Vec3, 8> out;
  for (int i = 0; i < 8; ++i) {
    out[static_cast<std::size_t>(i)] = {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
  }
  return out;
}

Pose At(const engine::Bounds& box, engine::Quat rotation, float distance, float lift) {
  const engine::Vec3 forward = rotation * engine::Vec3{0, 0, 1};
  return {box.center() - forward * distance + engine::Vec3{0, lift, 0}, rotation};
}

float Mid(const Extent& e) { return (e.minY + e.maxY) / 2; }

// The lift that puts the box's middle on the band's middle at this distance. Raising the camera
// moves every corner down the screen, so the middle falls as the lift grows.
float CentringLift(const engine::Bounds& box, engine::Quat rotation, float distance, float fov, float aspect,
                   float bandMiddle) {
  float low = -4 * (distance + box.size().Length());
  float high = -low;
  for (int i = 0; i < 48; ++i) {
    const float lift = (low + high) / 2;
    const Extent e = Project(box, At(box, rotation, distance, lift), fov, aspect);
    (Mid(e) > bandMiddle ? low : high) = lift;
  }
  return (low + high) / 2;
}

bool Fits(const Extent& e, Band band) {
  return e.inFront && e.maxY - e.minY <= band.top - band.bottom && std::max(-e.minX, e.maxX) <= band.halfWidth;
}
}  // namespace

Extent Project(const engine::Bounds& box, const Pose& pose, float fovDegrees, float aspect) {
  const float tanV = std::tan(fovDegrees * 3.14159265f / 360.0f);
  const float tanH = tanV * aspect;
  const engine::Quat toCamera = pose.rotation.Inverse();
  Extent e{1e9f, -1e9f, 1e9f, -1e9f, true};
  for (const engine::Vec3& corner : Corners(box)) {
    const engine::Vec3 v = toCamera * (corner - pose.position);
    if (v.z < kNearest) {
      e.inFront = false;
      continue;
    }
    const float x = v.x / (v.z * tanH);
    const float y = v.y / (v.z * tanV);
    e.minX = std::min(e.minX, x);
    e.maxX = std::max(e.maxX, x);
    e.minY = std::min(e.minY, y);
    e.maxY = std::max(e.maxY, y);
  }
  return e;
}

Pose Frame(const engine::Bounds& box, float yawDegrees, float fovDegrees, float aspect, Band band) {
  const engine::Quat rotation = engine::Quat::AngleAxis(yawDegrees, {0, 1, 0});
  const float middle = (band.bottom + band.top) / 2;
  float near = box.size().Length() / 2 + kNearest;
  float far = 1000;
  auto poseAt = [&](float distance) {
    return At(box, rotation, distance, CentringLift(box, rotation, distance, fovDegrees, aspect, middle));
  };
  // Farther always fits better: halve the gap between a distance too near and one that fits.
  for (int i = 0; i < 40; ++i) {
    const float distance = (near + far) / 2;
    (Fits(Project(box, poseAt(distance), fovDegrees, aspect), band) ? far : near) = distance;
  }
  return poseAt(far);
}

}  // namespace CameraFraming
