#pragma once
// FireItemBuilder: a fire item of a machine part ("fireItem" in content/parts/): a crate that
// catches fire now and then and pays when tapped, with its smoke, its coin burst and the glowing
// mark that shows it may be tapped. It only burns while its part is open.
#include "engine/core/Scene.h"

#include <nlohmann/json_fwd.hpp>

namespace FireItemBuilder {

void Build(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);

}  // namespace FireItemBuilder
