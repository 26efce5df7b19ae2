/*
 * Ties a drag to the pointer that began it and passes its start and end on to the camera movers.
 */
#include "game/camera/SceneDragArea.h"

#include "engine/input/Input.h"
#include "game/camera/CameraMover.h"
#include "game/camera/CameraMoverBall.h"
#include "game/camera/ScenePointer.h"
#include "game/camera/TopCameraController.h"

namespace {
template <class T>
bool InUse(T* camera) {
  return camera && camera->isActiveAndEnabled();
}
}  // namespace

void SceneDragArea::Update() {
  const engine::PointerState* p = ScenePointer::Primary();
  if (dragging_) {
    // Another finger's id ends the drag, so the camera doesn't jump to that finger's position.
    const bool sameFinger = p && p->id == pointerId_ && p->pressed;
    if (!sameFinger || engine::Input::touchCount() > 1) Stop();
    return;
  }
  // The interface is tested only here, so a drag under way carries on across it.
  if (!p || !p->pressed || p->overUi || p->gesture != engine::Gesture::Drag) return;
  if (engine::Input::touchCount() > 1) return;
  pointerId_ = p->id;
  Begin();
}

void SceneDragArea::Begin() {
  dragging_ = true;
  if (InUse(mover)) mover->StartDrag();
  if (InUse(ballMover)) ballMover->StartDrag();
  if (InUse(topCamera)) topCamera->StartDrag();
}

void SceneDragArea::Stop() {
  if (!dragging_) return;
  dragging_ = false;
  pointerId_ = -1;
  // Unlike Begin, this leaves out the InUse test, so a mover disabled during the drag is still
  // told to stop.
  if (mover) mover->StopDragging();
  if (ballMover) ballMover->StopDragging();
  if (topCamera) topCamera->StopDragging();
}
