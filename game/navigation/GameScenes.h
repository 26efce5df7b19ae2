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
  // Straight into the level, past loading, consent and the map (tools, tests, headless runs).
  bool direct = true;
  // The developer menu on the level screen: testing controls a player must never come across.
  bool developer = false;
  // A load test: at least this many balls kept in play on the level screen (0: a normal game).
  int balls = 0;
};

// Registers every scene; loading scene 0 then starts the game: the loading screen and the map,
// or the level of `launch` directly.
void Register(engine::World& world, const Launch& launch);

}  // namespace GameScenes
