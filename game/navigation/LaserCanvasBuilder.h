#pragma once
// LaserCanvasBuilder: the painted canvas of a laser level. Behind every part hangs one picture
// of the mural, shown once the part is open, and at its floor a paint emitter sprays the part's
// colour up at it while the part is open (HolstController keeps both in step with the open
// parts). The emitters are drawn only: a run without a window builds none. A level whose
// "canvas" names "paintAfterStamp" paints in colour only for that long after a press's stamp.
#include "engine/core/Scene.h"

#include <nlohmann/json_fwd.hpp>

namespace LaserCanvasBuilder {

void Build(engine::Scene& scene, int parts, const nlohmann::json& canvas);

}  // namespace LaserCanvasBuilder
