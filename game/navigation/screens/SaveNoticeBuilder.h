#pragma once
// SaveNoticeBuilder: the banner that tells the player their progress is not being saved.
#include "engine/core/Scene.h"

namespace SaveNoticeBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace SaveNoticeBuilder
