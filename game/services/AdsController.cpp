#include "game/services/AdsController.h"

#include "engine/core/KeptInstance.h"

void AdsController::Awake() { engine::KeepOnlyInstance(instance, *this); }

void AdsController::OnDestroy() { engine::ForgetInstance(instance, *this); }

void AdsController::ShowRewsrded(std::function<void()> action, std::string_view /*placement*/) {
  rewardAction = action;
  // Runs the call's own copy: a reward that makes another request replaces rewardAction while
  // this one is still running.
  if (action) action();
}
