#pragma once
// Drift: how the reward offers (the flying coin, the gold-event button) wander about the level
// screen: towards a random target at 200 canvas units per second of real time, a new target
// each time one is reached; or, for players whose remote `rewarded_videos` is not 1, fixed.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Drift {

constexpr float kSpeed = 200.0f;  // canvas units per real second

// A random point of the unit disc, stretched over the part of the screen the offers roam.
engine::Vec2 NewTarget();

// One frame of wandering for `rect` (its anchored position), over `dt` real seconds.
void Step(engine::RectTransform& rect, engine::Vec2& target, engine::Vec2 fixedSpot, float dt);

}  // namespace Drift
