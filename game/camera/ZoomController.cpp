/*
 * Each frame picks the button's sprite from the zoom flag and steps cam's field of view towards
 * the matching value.
 */
#include "game/camera/ZoomController.h"

#include "engine/time/Time.h"

#include <algorithm>

void ZoomController::Update() {
  if (zoomImg) zoomImg->sprite = zoom ? zoomOutSprite : zoomInSprite;
  if (!cam) return;
  const float goal = zoom ? zoomInVal : ZoomOutVal;
  const float step = zoomSpeed * engine::Time::unscaledDeltaTime();
  // Limiting the difference to one step lands exactly on the goal, with no swinging around it.
  cam->fieldOfView += std::clamp(goal - cam->fieldOfView, -step, step);
}
