#pragma once
// SaveTransferBuilder: the export and import buttons of the settings panel.
#include "engine/core/Scene.h"

namespace SaveTransferBuilder {

// `settingsPanel` is the panel the buttons go in.
void Build(engine::Scene& scene, engine::GameObject& settingsPanel);

}  // namespace SaveTransferBuilder
