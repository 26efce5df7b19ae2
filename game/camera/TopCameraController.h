#pragma once
// TopCameraController: the top-down camera. One finger pans it in its own plane; two fingers
// pinch it up and down and, once they started far enough apart, twist it about its view axis.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

class TopCameraController : public engine::Behaviour<TopCameraController> {
 public:
  engine::Camera* cam = nullptr;       // its own when unset
  engine::Transform* camT = nullptr;   // what a pinch raises and lowers; its own when unset
  float speed = 8;                     // world units per screen height of drag
  float rotSpeed = 1;
  float zoomSpeed = 10;                // world units per screen height of pinch
  bool dragging = false;
  float targetX = 0, x = 0, lastMouseX = 0;
  float targetY = 0, y = 0, lastMouseY = 0;
  engine::Vec2 startVector;
  bool rotating = false;
  int rotGestureWidth = 80;      // pixels between the fingers before a twist counts
  float rotAngleMinimum = 2;     // degrees
  float lastAngle = 0;

  void Awake() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(cam);
    map.Remap(camT);
  }

  void StartDrag();
  void StopDragging() { dragging = false; }

 private:
  void Pan(float k);
  void Pinch();
  void Twist();

  bool twistJudged_ = false;
};
