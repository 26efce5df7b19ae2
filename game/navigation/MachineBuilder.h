#pragma once
// MachineBuilder: turns a level's part list (content/levels/) and the part shapes
// (content/parts/) into the objects of a machine: boards, pins, wheels, walls and collectors.
#include "engine/core/Scene.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace MachineBuilder {

// Every part is a band of this height; part n's band starts at -(n - 1) x kBandHeight.
constexpr float kBandHeight = 3.2f;
constexpr float kHalfWidth = 2.05f;
// Balls (0.36 across) run in the plane z = 0; boards are a little deeper than a ball.
constexpr float kHalfDepth = 0.21f;

// Builds the parts of one level under `partsRoot` (child n - 1 is part n) and returns how many
// were built. Parts whose shape file is missing are replaced by a plain ramp, with a log line.
int BuildParts(engine::Scene& scene, engine::Transform& partsRoot, const nlohmann::json& levelData,
               const std::string& source);

}  // namespace MachineBuilder
