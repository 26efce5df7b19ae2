#pragma once
// DeveloperMenuBuilder: the developer menu of the level screen (CMController), on a canvas of
// its own above the game's interface, hidden behind a small DEV button. Only a run started with
// --developer builds it. Its look and the values its fields step through are in
// content/ui/developer_menu.json.
#include "engine/core/Scene.h"

namespace DeveloperMenuBuilder {

// After the level scene itself: it wires the menu to the scene's cameras and wallet.
void Build(engine::Scene& scene);

}  // namespace DeveloperMenuBuilder
