#include "game/camera/ThirdCamController.h"

#include "game/camera/CameraMover.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/levels/LasersPool.h"
#include "game/machine/LevelController.h"

#include "engine/core/GameObject.h"
#include "game/ui/TutorController.h"

void ThirdCamController::EnableDisable() {
  if (TutorController::onTutor) return;
  onView = !onView;
  Show();
  // Back on the machine, its view starts over where its path starts: on the newest part.
  if (!onView && CameraMover::instance) CameraMover::instance->ResetCamera();
  // A laser level hands the view a laser to follow, launched afresh from the emitter.
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (level && level->levelType == Level::LevelType::Laser && LasersPool::instance) LasersPool::instance->SpawnNewForFollow();
  // A dummy level's last ball is often held in a hand, out of the view's way: it goes back to
  // the pool, and the view takes up the next ball from the top.
  if (onView && level && level->levelType == Level::LevelType::Dummy && DummyBallsSpawner::instance) {
    DummyBallsSpawner::instance->RecheckFor3rdCam();
  }
}

void ThirdCamController::Show() {
  if (cam3rdP) cam3rdP->SetActive(onView);
  if (ball) ball->SetActive(onView);
  if (zoomButton) zoomButton->SetActive(onView);
  if (mainCamera) mainCamera->SetEnabled(!onView);
  if (buttImg) buttImg->sprite = onView ? activeSprite : notActiveSprite;
}
