#pragma once
// CameraMoverBall: the free-look camera of the third-person view. Dragging turns it about the
// ball it rides with; it looks up and down only so far, so the player never loses the machine.
// While it is in use, taps are cast through `raycastCam`, the camera the player looks through.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

class CameraMoverBall : public engine::Behaviour<CameraMoverBall> {
 public:
  static constexpr float kLowestPitch = -60;
  static constexpr float kHighestPitch = 70;
  static inline CameraMoverBall* instance = nullptr;

  float speed = 120;  // degrees per screen height of drag
  float targetX = 0, x = 0, lastMouseX = 0;
  float targetY = 0, y = 0, lastMouseY = 0;
  bool dragging = false;
  bool active = false;  // while the camera is enabled
  engine::Camera* cam = nullptr;         // its own when unset
  engine::Camera* raycastCam = nullptr;  // `cam` when unset

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { active = false; }
  void LateUpdate() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(cam);
    map.Remap(raycastCam);
  }

  void StartDrag();
  void StopDragging() { dragging = false; }
};
