/*
 * Turns the change in the gap between two touches into a new field of view or orthographic size.
 */
#include "game/camera/PinchZoom.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/camera/ScenePointer.h"

#include <algorithm>
#include <cmath>

void PinchZoom::Awake() {
  if (!cam) cam = gameObject().GetComponent<engine::Camera>();
}

void PinchZoom::LateUpdate() {
  if (engine::Input::touchCount() != 2) return;
  const engine::PointerState* a = engine::Input::GetTouch(0);
  const engine::PointerState* b = engine::Input::GetTouch(1);
  // Taking each finger's delta off its position gives the previous gap, so nothing has to be
  // remembered between frames.
  const engine::Vec2 before = (b->position - b->deltaPosition) - (a->position - a->deltaPosition);
  // Closing from 0.5 to 0.3 screen heights gives 0.2; a positive value widens the view.
  Zoom(ScenePointer::ToUnits(before).Length() - ScenePointer::ToUnits(b->position - a->position).Length());
}

void PinchZoom::Zoom(float d) {
  if (!cam) return;
  if (cam->orthographic) {
    cam->orthographicSize = std::max(kSmallestOrthoSize, cam->orthographicSize + d * orthoZoomSpeed);
  } else {
    cam->fieldOfView = std::clamp(cam->fieldOfView + d * perspectiveZoomSpeed, kNarrowestFov, kWidestFov);
  }
}
