#pragma once
// LevelLooks: how the level scene looks. Adds the camera (with LevelTapRouter, which hears the
// taps on the scene) and the light, a backdrop behind each part, and a mesh renderer to every
// piece of every machine (matching its collider: boards, walls and paddles as boxes, pins and
// hubs as cylinders, collectors and boosters as see-through boxes) and to the ball templates, so
// that the copies drawn from the pools look like balls and leave a short trail. Colours come from
// the part files' optional "color" (content/parts/) and a level's own per-part "color"; the rest
// are fixed here.
//
// Called once, at the end of LevelSceneBuilder::Build, after the machine and the balls exist.
#include "engine/core/Scene.h"

namespace LevelLooks {

void Build(engine::Scene& scene);

}  // namespace LevelLooks
