#pragma once
// PinchZoom: two fingers pinching the level screen zoom its camera, within limits that keep the
// machine recognisable: a field of view of 10 to 100 degrees, or an orthographic size of at
// least 0.1. The pinch is measured in screen heights, so it feels the same on every screen.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

class PinchZoom : public engine::Behaviour<PinchZoom> {
 public:
  static constexpr float kNarrowestFov = 10;
  static constexpr float kWidestFov = 100;
  static constexpr float kSmallestOrthoSize = 0.1f;

  float perspectiveZoomSpeed = 0.5f;  // degrees per screen height the fingers close
  float orthoZoomSpeed = 0.5f;        // world units per screen height
  engine::Camera* cam = nullptr;      // its own when unset

  void Awake() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(cam); }
  // Closing the fingers by `d` screen heights (negative: spreading them).
  void Zoom(float d);
};
