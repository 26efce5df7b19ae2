/*
 * Adds pointer travel to the target yaw and pitch while a drag is on and eases the shown angles
 * towards them in each LateUpdate, so the turn glides on after release.
 */
#include "game/camera/CameraMoverBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/camera/ScenePointer.h"

#include <algorithm>

void CameraMoverBall::Awake() {
  instance = this;
  if (!cam) cam = gameObject().GetComponent<engine::Camera>();
  if (!raycastCam) raycastCam = cam;
}

void CameraMoverBall::OnEnable() {
  instance = this;
  active = true;
  transform().localRotation = {};
  targetX = x = targetY = y = 0;
}

void CameraMoverBall::LateUpdate() {
  if (dragging) {
    const engine::Vec2 pointer = ScenePointer::Position();
    targetX += (pointer.x - lastMouseX) * speed;
    targetY = std::clamp(targetY + (pointer.y - lastMouseY) * speed, kLowestPitch, kHighestPitch);
    lastMouseX = pointer.x;
    lastMouseY = pointer.y;
  }
  // A 0.1 s frame covers half of what is left; the cap at 1 keeps frames over 0.2 s from
  // overshooting.
  const float k = std::min(1.0f, engine::Time::unscaledDeltaTime() * 5);
  x += (targetX - x) * k;
  y += (-targetY - y) * k;
  transform().localRotation = engine::Quat::Euler(y, x, 0);
}

void CameraMoverBall::StartDrag() {
  dragging = true;
  // Without this fresh reference the first frame would add all the travel since the previous drag.
  const engine::Vec2 pointer = ScenePointer::Position();
  lastMouseX = pointer.x;
  lastMouseY = pointer.y;
}
