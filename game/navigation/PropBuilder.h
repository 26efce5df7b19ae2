#pragma once
// PropBuilder: the moving dressing of a part ("prop" pieces in content/parts/): a shape with a
// look, an optional collider and kinematic body, animation clips, children, and the scene helpers
// that keep it in motion, each set from the piece's "helpers" object. A prop with "onBall"
// hears every ball that comes through its region and calls the named helper operations.
#include "engine/core/Scene.h"

#include <nlohmann/json_fwd.hpp>

namespace PropBuilder {

engine::GameObject& Build(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);

// The mesh tools' helpers (merged set pieces, ink outlines) are built unless this is switched
// off, which only a benchmark does, to price them.
void SetMeshTools(bool on);

// Props that look at the camera are built before it; this points them at the main camera.
void AimAtCamera(engine::Scene& scene);

}  // namespace PropBuilder
