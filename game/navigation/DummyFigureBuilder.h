#pragma once
// DummyFigureBuilder: the pieces of a dummy level's parts (content/parts/): "dummy" (a
// crash-test dummy that catches what comes within reach and throws it on, its figure animated
// by one clip whose throwing moment is an event), "conveyor" (carries bricks along) and
// "building" (where thrown bricks end in a puff). Bricks keep to a lane in front of the balls'
// plane, so they never touch the balls or the machine.
#include "engine/core/Scene.h"

#include <nlohmann/json_fwd.hpp>

namespace DummyFigureBuilder {

constexpr float kBrickLaneZ = -0.45f;

void Dummy(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);
void Conveyor(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);
void Building(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);

}  // namespace DummyFigureBuilder
