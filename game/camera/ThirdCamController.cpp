#include "game/camera/ThirdCamController.h"

#include "engine/core/GameObject.h"
#include "game/ui/TutorController.h"

void ThirdCamController::EnableDisable() {
  if (TutorController::onTutor) return;
  onView = !onView;
  // A laser level hands the view a laser to follow; it joins with those levels.
  Show();
}

void ThirdCamController::Show() {
  if (cam3rdP) cam3rdP->SetActive(onView);
  if (ball) ball->SetActive(onView);
  if (zoomButton) zoomButton->SetActive(onView);
  if (mainCamera) mainCamera->SetEnabled(!onView);
  if (buttImg) buttImg->sprite = onView ? activeSprite : notActiveSprite;
}
