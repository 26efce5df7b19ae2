#pragma once
// StripBuilder: the strip of part buttons along the bottom: each opens its part with stars,
// then levels it with money or opens its upgrade popup.
#include "engine/core/Scene.h"

namespace StripBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace StripBuilder
