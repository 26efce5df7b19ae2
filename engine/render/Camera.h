#pragma once
// engine/render/Camera: a view of the scene, perspective or orthographic.
//
// A camera looks along its object's forward (+z) with its up (+y) on top of the picture; it
// fills the whole screen (engine/render/Screen). The main camera is the enabled camera whose
// object is tagged "MainCamera", or else the first enabled one; the renderer draws the scene
// through it and a tap becomes a ray through it.
//
// Coordinates: screen points are pixels from the bottom-left corner; viewport points run from
// (0, 0) at the bottom-left to (1, 1) at the top-right; the z of a viewport or screen point is
// the distance in front of the camera along its forward axis, in world units.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderRegistry.h"

#include <memory>

namespace engine {

// What a camera draws besides the picture: with DepthNormals, each pixel's surface direction and
// distance go into a second picture of its target (for edge lines), in the same pass.
enum class DepthTextureMode { None, DepthNormals };

class Camera : public Behaviour<Camera> {
 public:
  bool orthographic = false;
  float fieldOfView = 60;       // vertical, degrees (perspective)
  float orthographicSize = 5;   // half the view's height, world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.16f, 0.19f, 0.26f, 1};
  // Set, the main camera draws into this picture, which the renderer then lays over the screen
  // (see engine/render/RenderTarget); empty, straight onto the screen.
  std::shared_ptr<RenderTarget> targetTexture;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;

  static Camera* main();

  float aspect() const;
  // The size of the picture it draws, in pixels: the whole screen.
  int pixelWidth() const;
  int pixelHeight() const;
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;

  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

  void OnEnable() override { RenderRegistry::Add(RenderRegistry::Of(*this).cameras, *this); }
  void OnDisable() override { RenderRegistry::Remove(RenderRegistry::Of(*this).cameras, *this); }
  RegistrySlot& renderSlot() { return slot_; }

 private:
  // The point `depth` in front of the camera that shows at normalised device position (x, y).
  Vec3 CameraSpacePoint(float ndcX, float ndcY, float depth) const;

  RegistrySlot slot_;
};

}  // namespace engine
