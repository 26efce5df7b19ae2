#pragma once
// FloatingTextsBuilder: the floating earnings texts that rise where money was made.
#include "engine/core/Scene.h"

namespace FloatingTextsBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace FloatingTextsBuilder
