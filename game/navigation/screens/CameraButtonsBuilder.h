#pragma once
// CameraButtonsBuilder: the camera button (the view from behind a ball) and the zoom button that
// comes with that view. The cameras they switch are put together later (CameraRigBuilder).
#include "engine/core/Scene.h"

namespace CameraButtonsBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace CameraButtonsBuilder
