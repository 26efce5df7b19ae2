#pragma once
// LevelScriptBuilder: the staging of particular dummy levels: a part's entry in a level file may
// name its script ("script": "level_4d_2_part1"), and this builds the script with the props it
// drives (levers, pushers, a cart, a lift, extra figures, each an animation of its own) and the
// wiring that starts it: a sensor at the part's collector that hears each ball arriving, the
// catch of the part's dummy, or its throwing moment.
#include "engine/core/Scene.h"

#include <string>

namespace LevelScriptBuilder {

// False when `script` names no script (the part then plays unstaged).
bool Build(engine::Scene& scene, engine::Transform& part, const std::string& script, bool mirror);

}  // namespace LevelScriptBuilder
