#pragma once
// X2MoneyBuilder: the fixed-length double-money boost's button and timer on the level screen
// of the levels whose camera ball it doubles. Placed by content/ui/x2_money.json.
#include "engine/core/Scene.h"

namespace X2MoneyBuilder {

void Build(engine::Scene& scene);

}  // namespace X2MoneyBuilder
