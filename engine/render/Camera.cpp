/*
 * Finds the main camera and converts points and rays between world, viewport and pixel
 * coordinates. The viewport is the hub: the screen functions scale by the screen's size and hand
 * over to the viewport ones, which work in the camera's own axes. Those conversions use the
 * position, rotation and lens fields directly instead of inverting the matrices, so a change to
 * the projection has to be made in both places.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

#include <cmath>

namespace engine {

Camera* Camera::main() {
  World* world = World::current();
  if (!world) return nullptr;
  auto* registry = world->FindModule<RenderRegistry>();
  if (!registry || registry->cameras.empty()) return nullptr;
  for (Camera* camera : registry->cameras) {
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  }
  return registry->cameras.front();
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Mat4 Camera::worldToCameraMatrix() const {
  // The camera's own scale does not zoom: only position and rotation make the view.
  const Transform& t = transform();
  const Mat4 inverseRotation = Mat4::Rotation(t.rotation().Inverse());
  // The rightmost matrix acts first: the world is moved so the camera sits at the origin, then
  // turned into its axes.
  return inverseRotation * Mat4::Translation(-t.position());
}

Mat4 Camera::projectionMatrix() const {
  return orthographic ? Mat4::Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                      : Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::CameraSpacePoint(float ndcX, float ndcY, float depth) const {
  // Dividing by 360 halves the angle while turning degrees into radians: 60 degrees at depth 10
  // gives 10 * tan(30°), about 5.77 units.
  const float halfHeight =
      orthographic ? orthographicSize : depth * std::tan(fieldOfView * 3.14159265358979f / 360.0f);
  return {ndcX * halfHeight * aspect(), ndcY * halfHeight, depth};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 local = CameraSpacePoint(viewport.x * 2 - 1, viewport.y * 2 - 1, viewport.z);
  return transform().position() + transform().rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = transform().rotation().Inverse() * (world - transform().position());
  const float halfHeight = orthographic ? orthographicSize
                                        : local.z * std::tan(fieldOfView * 3.14159265358979f / 360.0f);
  // A point in the camera's plane has no picture position; answer the centre rather than infinity.
  if (std::fabs(halfHeight) < 1e-12f) return {0.5f, 0.5f, local.z};
  // Behind a perspective camera halfHeight is negative, so x and y come out mirrored through the
  // centre; the negative z tells such a point apart.
  return {local.x / (halfHeight * aspect()) * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  // Rays start on the near plane, not at the eye. A perspective camera needs that plane off zero,
  // or the two points coincide and leave no direction.
  const Vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return {nearPoint, transform().forward().Normalized()};
  return {nearPoint, (nearPoint - transform().position()).Normalized()};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
          viewport.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
  return ViewportPointToRay({v.x, v.y});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace engine
