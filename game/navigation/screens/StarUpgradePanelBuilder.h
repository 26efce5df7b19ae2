#pragma once
// StarUpgradePanelBuilder: one currency's star upgrade panel (stars per ball, the coin upgrade,
// the gem pack), for the level's star menu and the map's.
#include "engine/core/Scene.h"
#include "game/economy/StarUpgradeBar.h"

namespace StarUpgradePanelBuilder {

// `fromMainMenu`: the map's panel, paying from the stored wallet and adding its stars to the
// map's rows.
StarUpgradeBar& Build(engine::Scene& scene, engine::GameObject& parent, int currency, bool fromMainMenu);

}  // namespace StarUpgradePanelBuilder
