#pragma once
// OfflinePopupBuilder: the popup that pays the time away: the plain amount behind a close button
// that comes after a moment, three times as much behind the reward button.
#include "engine/core/Scene.h"
#include "game/idle/OfflineEarningController.h"

namespace OfflinePopupBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, OfflineEarningController& offline);

}  // namespace OfflinePopupBuilder
