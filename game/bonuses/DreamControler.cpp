#include "game/bonuses/DreamControler.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/idle/OfflineEarningController.h"
#include "game/idle/TimeTicker.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

#include <algorithm>

void DreamControler::Update() {
  timer += std::min(engine::Time::unscaledDeltaTime(), 1.0f);
  // Any pointer held or going down this frame: the mouse, or a finger.
  if (engine::Input::GetMouseButtonDown() || engine::Input::GetMouseButton() || engine::Input::touchCount() > 0) timer = 0;
  if (timer < seconds) return;
  isDreaming = true;
  OptionalUi::Show(bar, true);
  if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->StopSpeed();
  // The stamp stays at the moment the dream began, so its length is measured as time away.
  if (TimeTicker::instance) TimeTicker::instance->StopUpdate();
}

void DreamControler::DisableBar() {
  if (!isDreaming) return;
  isDreaming = false;
  timer = 0;
  if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->ResumeSpeed();
  if (TimeTicker::instance) {
    TimeTicker::instance->StartUpdate();
    TimeTicker::instance->UpdateDeltaTime();
  }
  if (OfflineEarningController::instance) OfflineEarningController::instance->UpdateOfflineEarnings();
  StartCoroutine(HideBar());
}

engine::Routine DreamControler::HideBar() {
  co_await PopupHiding::PlayHide(barAnims);
  OptionalUi::Show(bar, false);
}
