#pragma once
// BonusPanelBuilder: the bonus statistics panel of the water levels (BonusController): a round
// button on the level screen opens a popup with the level, the spawn-rate and money bonuses and
// one upgrade button for each. Placed by content/ui/bonus_panel.json.
#include "engine/core/Scene.h"

namespace BonusPanelBuilder {

void Build(engine::Scene& scene);

}  // namespace BonusPanelBuilder
