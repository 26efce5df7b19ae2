#pragma once
// ShopBuilder: the shop, opened from the gems counter: a gems tab (free gems on a cooldown,
// the social-page gift) and a goods tab (money for gems).
#include "engine/core/Scene.h"
#include "game/ui/ShopController.h"

namespace ShopBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& gemsCounter, ShopController& shop);

}  // namespace ShopBuilder
