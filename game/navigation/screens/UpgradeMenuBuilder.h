#pragma once
// UpgradeMenuBuilder: the part upgrade popup: the part's figures, the 1/10/50/max steps, the pay
// and free buttons, and the gems that fly to the counter at a gem mark.
#include "engine/core/Scene.h"
#include "game/machine/MecUpgradeController.h"

namespace UpgradeMenuBuilder {

// `gemsLabel` is where the gems fly; null leaves them without a target.
void Build(engine::Scene& scene, engine::GameObject& canvas, MecUpgradeController& upgrade, engine::Transform* gemsLabel);

}  // namespace UpgradeMenuBuilder
