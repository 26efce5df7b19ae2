#pragma once
// SceneDragArea: the level screen's drag area, the whole screen outside the interface. One finger
// (or the mouse) pressed on the scene that travels past the tap distance starts a drag of the
// camera that is in use; lifting it, or a second finger coming down (a pinch), ends the drag.
// A press that never travels that far stays a tap: it neither stops the camera's drift nor
// nudges it, and the input system hands it to the scene as a tap (a drag never is one).
#include "engine/core/Component.h"

class CameraMover;
class CameraMoverBall;
class TopCameraController;

class SceneDragArea : public engine::Behaviour<SceneDragArea> {
 public:
  CameraMover* mover = nullptr;
  CameraMoverBall* ballMover = nullptr;
  TopCameraController* topCamera = nullptr;

  void Update() override;
  void OnDisable() override { Stop(); }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(mover);
    map.Remap(ballMover);
    map.Remap(topCamera);
  }

  bool dragging() const { return dragging_; }

 private:
  void Begin();
  void Stop();

  bool dragging_ = false;
  int pointerId_ = -1;
};
