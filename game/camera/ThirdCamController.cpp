#include "game/camera/ThirdCamController.h"

#include "game/levels/LasersPool.h"
#include "game/machine/LevelController.h"

#include "engine/core/GameObject.h"
#include "game/ui/TutorController.h"

void ThirdCamController::EnableDisable() {
  if (TutorController::onTutor) return;
  onView = !onView;
  Show();
  // A laser level hands the view a laser to follow, launched afresh from the emitter.
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (level && level->levelType == Level::LevelType::Laser && LasersPool::instance) LasersPool::instance->SpawnNewForFollow();
}

void ThirdCamController::Show() {
  if (cam3rdP) cam3rdP->SetActive(onView);
  if (ball) ball->SetActive(onView);
  if (zoomButton) zoomButton->SetActive(onView);
  if (mainCamera) mainCamera->SetEnabled(!onView);
  if (buttImg) buttImg->sprite = onView ? activeSprite : notActiveSprite;
}
