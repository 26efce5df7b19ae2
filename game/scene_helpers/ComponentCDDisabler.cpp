/*
 * Runs the countdown and switches the object only when its state differs.
 */
#include "game/scene_helpers/ComponentCDDisabler.h"

#include "engine/time/Time.h"

void ComponentCDDisabler::Update() {
  left_ -= engine::Time::deltaTime();
  const bool show = left_ > 0;
  if (obj && obj->activeSelf() != show) obj->SetActive(show);
}
