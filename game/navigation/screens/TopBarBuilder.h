#pragma once
// TopBarBuilder: the wallets' counters along the top of the level screen (money, income per
// second, away income per second, gems) and the star bar's rows with their flying star.
#include "engine/core/Scene.h"

namespace TopBarBuilder {

struct Built {
  engine::Transform* gemsLabel = nullptr;  // where flying gems land and the shop opens; null without gems
  engine::GameObject* starBar = nullptr;   // opens the star menu; null without stars
};

Built Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& walletsObject,
            engine::GameObject& systemsObject);

}  // namespace TopBarBuilder
