#pragma once
// GameScenes: the game's scenes by build index, registered with the world at start-up.
#include "engine/core/World.h"

namespace GameScenes {

constexpr int kLoadingScene = 0;
constexpr int kLevelScene = 1;  // named "GAME"
constexpr int kMapScene = 2;

struct Launch {
  int island = 1;
  int level = 1;
  bool restart = false;
};

// Registers every scene; loading scene 0 then starts the game.
void Register(engine::World& world, const Launch& launch);

}  // namespace GameScenes
