/*
 * Moves the level camera along a path chosen by how many parts are open. Drags and the idle
 * auto-move only push targetX; LateUpdate then eases x after it and places the camera from x.
 * ResetPath switches to the current path and starts a timed glide, during which Change places the
 * camera instead.
 */
#include "game/camera/CameraMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/camera/ScenePointer.h"
#include "game/machine/LevelController.h"

#include <algorithm>
#include <cmath>

// Part counts start at 1 and path indices at 0, and extra parts share the last path: with 3 paths,
// 2 open parts give index 1 and 5 give index 2.
CameraPath* CameraMover::PathFor(int partsOpen) {
  const LevelController* levels = LevelController::instance;
  const Level* level = levels ? levels->currLevel : nullptr;
  if (!level || level->camPathes.empty()) return nullptr;
  const int last = static_cast<int>(level->camPathes.size()) - 1;
  return level->camPathes[static_cast<std::size_t>(std::clamp(partsOpen - 1, 0, last))];
}

void CameraMover::Awake() {
  instance = this;
  if (!cam) cam = gameObject().GetComponent<engine::Camera>();
}

void CameraMover::Start() {
  const LevelController* levels = LevelController::instance;
  if (levels && levels->currLevel) camPath = PathFor(std::max(levels->currLevel->partsOpen, 1));
  StartAutoMoveTimer();
}

void CameraMover::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  // A negative wait means no timer is running, so autoMove is switched on once, in the frame that
  // crosses zero.
  if (autoMoveWait_ >= 0 && (autoMoveWait_ -= dt) < 0) autoMove = true;
  if (dragging) {
    const float pointer = ScenePointer::Position().x;
    targetX += (pointer - lastMouseX) * speed;
    lastMouseX = pointer;
  }
  if (autoMove) targetX += autoMoveSpeed * dt;
  if (changing && !justMove) {
    Change(dt);
    return;
  }
  // Covers a share of the remaining gap: 10% at 0.02 s. The cap stops frames over 0.2 s from
  // overshooting the target.
  x += (targetX - x) * std::min(1.0f, dt * 5);
  if (justMove) {
    transform().SetRotation(engine::Quat::AngleAxis(x, {0, 1, 0}));
  } else if (camPath) {
    camPath->PlaceCamera(x);
  }
}

void CameraMover::Change(float dt) {
  changeTime_ += dt;
  // The blend is complete after half a second: 0.25 s gives t = 0.5.
  const float t = std::min(1.0f, 2 * changeTime_);
  if (camPath && camPath->camera) {
    camPath->camera->SetPosition(engine::Vec3::Lerp(changeFrom_, changeTo_, t));
    camPath->camera->SetRotation(engine::Quat::Slerp(changeFromRot_, changeToRot_, t));
  }
  if (changeTime_ >= kChangeSeconds) changing = false;
}

void CameraMover::StartDrag() {
  if (changing) return;
  dragging = true;
  autoMove = false;
  StopAutoMoveTimer();
  // Starting from the current pointer keeps the first dragged frame from jumping.
  lastMouseX = ScenePointer::Position().x;
}

void CameraMover::StopDragging() {
  dragging = false;
  StartAutoMoveTimer();
}

void CameraMover::ResetCamera() {
  StopDragging();
  targetX = x = 0;
}

void CameraMover::ResetPath() {
  autoMove = false;
  StopAutoMoveTimer();
  const LevelController* levels = LevelController::instance;
  if (!levels || !levels->currLevel) return;
  camPath = PathFor(levels->currLevel->partsOpen);
  if (!camPath || !camPath->camera) return;
  changing = true;
  changeTime_ = 0;
  // A path starts on the newest part: the glide goes round to the nearest start, so the part
  // that just opened is what the player sees.
  const auto n = static_cast<float>(camPath->points.size());
  // With 4 points and targetX at 9.5, 2.375 rounds to 2 and the target becomes 8.
  if (n > 0) targetX = std::round(targetX / n) * n;
  // With no gap left to ease, the camera stays at the glide's end pose when LateUpdate takes over
  // again.
  x = targetX;
  changeTo_ = camPath->PositionAt(x);
  changeToRot_ = camPath->RotationAt(x);
  changeFrom_ = camPath->camera->position();
  changeFromRot_ = camPath->camera->rotation();
}
