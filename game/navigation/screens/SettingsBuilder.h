#pragma once
// SettingsBuilder: the settings button and panel: vibration, language, a support mail.
#include "engine/core/Scene.h"
#include "game/ui/SettingsController.h"

namespace SettingsBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, SettingsController& settings);

}  // namespace SettingsBuilder
