#include "game/services/ABTestingController.h"

#include "engine/core/KeptInstance.h"

void ABTestingController::Awake() { engine::KeepOnlyInstance(instance, *this); }

void ABTestingController::OnDestroy() { engine::ForgetInstance(instance, *this); }
