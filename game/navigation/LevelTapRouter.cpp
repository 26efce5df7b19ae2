/*
 * Listens for scene taps only while enabled, and passes each one on to whichever of its two
 * receivers exists.
 */
#include "game/navigation/LevelTapRouter.h"

#include "engine/core/GameObject.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/scene_helpers/ClickRaycast.h"

void LevelTapRouter::OnEnable() { engine::SceneTaps::Register(gameObject().world(), *this); }

void LevelTapRouter::OnDisable() { engine::SceneTaps::Unregister(gameObject().world(), *this); }

void LevelTapRouter::OnTap(engine::Vec3 origin, engine::Vec3 direction) {
  ++taps;
  // Either receiver may be absent; the other still gets the tap.
  if (ClickRaycast::instance) ClickRaycast::instance->OnTap(origin, direction);
  if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->ClickIncrease();
}
