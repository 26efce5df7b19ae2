#include "game/services/ABTestingController.h"

#include "engine/core/World.h"

void ABTestingController::Awake() {
  if (instance && instance != this) {
    engine::DestroyImmediate(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void ABTestingController::OnDestroy() {
  if (instance == this) instance = nullptr;
}
