#pragma once
// DreamCoverBuilder: the cover of the idle screen: a tap anywhere ends the dream.
#include "engine/core/Scene.h"
#include "game/bonuses/DreamControler.h"

namespace DreamCoverBuilder {

// Build it last so that the cover lies over everything else of the screen.
void Build(engine::Scene& scene, engine::GameObject& canvas, DreamControler& dream);

}  // namespace DreamCoverBuilder
