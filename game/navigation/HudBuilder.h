#pragma once
// HudBuilder: the level screen's interface: it asks each screen builder (game/navigation/screens/)
// for its panel or popup, in drawing order, then lays the whole canvas out from content/ui/.
// Their looks (sprites, layout) are data the drawing module reads; here they are objects with
// the state the game sets.
#include "engine/core/Scene.h"

namespace HudBuilder {

// The wallets and controllers the HUD shows must exist already (they are wired to it).
void Build(engine::Scene& scene, engine::GameObject& walletsObject, engine::GameObject& systemsObject,
           int progressSegments);

}  // namespace HudBuilder
