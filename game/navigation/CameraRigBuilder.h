#pragma once
// CameraRigBuilder: puts the level's cameras together with their controls: the main camera's
// rig (riding the camera paths, pinch zoom, the level-switch slide) and the scene's drag area.
// Its numbers come from content/camera/cameras.json.
#include "engine/core/Scene.h"

namespace CameraRigBuilder {

// After the interface and the looks are built: it reads the interface's band for framing.
void Build(engine::Scene& scene);

}  // namespace CameraRigBuilder
