#pragma once
// LaserPropsBuilder: the laser-only props a part shape may hold besides mirrors, prisms,
// portals, fields and gates:
// - "hitWall": a wall whose lamp flashes each time a laser is mirrored off it;
// - "flashBoard": a sensor that shows a deflecting board for a while after a laser passes it;
// - "eventer": a target that takes the laser and fires a fan of new lasers from its points;
// - "press": a cup that holds the lasers falling into it, and a stamp above it that comes down
//   when one drops in and takes what the cup holds onto the canvas.
#include "engine/core/Scene.h"

#include <nlohmann/json_fwd.hpp>

namespace LaserPropsBuilder {

void HitWall(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);
void FlashBoard(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);
void Eventer(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);
void Press(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror);

}  // namespace LaserPropsBuilder
