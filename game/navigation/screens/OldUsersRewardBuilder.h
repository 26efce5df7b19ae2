#pragma once
// OldUsersRewardBuilder: the gift popup for a player whose old save was wiped.
#include "engine/core/Scene.h"
#include "game/idle/OldUsersRewardMenuController.h"

namespace OldUsersRewardBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas, OldUsersRewardMenuController& reward);

}  // namespace OldUsersRewardBuilder
