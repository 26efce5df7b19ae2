#include "game/services/AdsController.h"

#include "engine/core/World.h"

void AdsController::Awake() {
  if (instance && instance != this) {
    engine::DestroyImmediate(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void AdsController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdsController::ShowRewsrded(std::function<void()> action, std::string_view /*placement*/) {
  rewardAction = action;
  // Runs the call's own copy: a reward that makes another request replaces rewardAction while
  // this one is still running.
  if (action) action();
}
