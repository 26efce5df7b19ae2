#pragma once
// CameraMover: the level camera. It rides the level's camera path for the parts that are open:
// the player drags it along, left alone it drifts on by itself after a pause, and when a part
// opens it glides to that count's path in half a second, ignoring drags meanwhile. All in real
// time, so tapping the game faster or freezing it leaves the camera's feel alone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraPath.h"

class CameraMover : public engine::Behaviour<CameraMover> {
 public:
  static constexpr float kChangeSeconds = 0.5f;
  static inline CameraMover* instance = nullptr;

  engine::Camera* cam = nullptr;   // its own camera when unset
  CameraPath* camPath = nullptr;   // the path it rides now
  bool justMove = false;           // turn about the vertical instead of riding a path
  float speed = 4;                 // path points per screen height of drag
  float autoMoveDelay = 3;         // s after a drag ends before the drift
  float autoMoveSpeed = 0.05f;     // path points per s
  bool dragging = false;
  bool autoMove = false;
  bool changing = false;
  float targetX = 0;
  float x = 0;
  float lastMouseX = 0;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(cam);
    map.Remap(camPath);
  }

  void StartDrag();
  void StopDragging();
  void ResetCamera();
  void ResetPath();

 private:
  static CameraPath* PathFor(int partsOpen);
  void StartAutoMoveTimer() { autoMoveWait_ = autoMoveDelay; }
  void StopAutoMoveTimer() { autoMoveWait_ = -1; }
  void Change(float dt);

  float autoMoveWait_ = -1;  // s until the drift starts; below 0 when not counting
  float changeTime_ = 0;
  engine::Vec3 changeFrom_, changeTo_;
  engine::Quat changeFromRot_, changeToRot_;
};
