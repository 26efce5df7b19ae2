#pragma once
// HudBuilder: the level screen's interface objects: top bar with wallets, income per second and
// star bar, progress
// bar, strip of part buttons, speed gauge, the boosts popup, the part upgrade popup and the
// floating earnings texts. Their looks (sprites, layout)
// are data the drawing module reads; here they are objects with the state the game sets.
#include "engine/core/Scene.h"

namespace HudBuilder {

// The wallets and controllers the HUD shows must exist already (they are wired to it).
void Build(engine::Scene& scene, engine::GameObject& walletsObject, engine::GameObject& systemsObject,
           int progressSegments);

}  // namespace HudBuilder
