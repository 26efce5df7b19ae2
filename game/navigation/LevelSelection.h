#pragma once
// LevelSelection: fills the session for a chosen island and level from content/islands/.
//
// The world map does this when the player starts a level; tools and the headless runner start a
// level directly through the same function.
#include "game/economy/CrossSceneData.h"

namespace LevelSelection {

// Island and level numbers start at 1. Returns false (session unchanged) when the island has no
// data file or no such level; the reason is logged.
bool Select(CrossSceneData& session, int island, int level);

}  // namespace LevelSelection
