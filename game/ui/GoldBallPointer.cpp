#include "game/ui/GoldBallPointer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void GoldBallPointer::LateUpdate() {
  auto* rect = GetComponent<engine::RectTransform>();
  const engine::Camera* camera = engine::Camera::main();
  if (!target || !rect || !camera) return;
  const engine::Vec3 at = camera->WorldToViewportPoint(target->position());
  // Anchors are fractions of the canvas, as the viewport point is of the view.
  rect->anchorMin = rect->anchorMax = {at.x, at.y};
  rect->anchoredPosition = {};
}
