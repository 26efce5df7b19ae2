#pragma once
// ForgeBuilder: the level scene's forge (its level, prices and income figure, from
// content/forge.json) and its production controller. Every level has one; the forge's level and
// stock belong to the island.
#include "engine/core/GameObject.h"

namespace ForgeBuilder {

void Build(engine::GameObject& systems);

}  // namespace ForgeBuilder
