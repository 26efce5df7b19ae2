#pragma once
// LevelController: keeps the level the session names and removes every other level object.
#include "engine/core/Component.h"
#include "game/machine/Level.h"

#include <vector>

class LevelController : public engine::Behaviour<LevelController> {
 public:
  struct Levels {
    std::vector<Level*> lvls;  // the island's levels, in level order
  };

  static inline LevelController* instance = nullptr;
  // The level in play, or none while no level controller is up.
  static Level* Current() { return instance ? instance->currLevel : nullptr; }

  engine::Transform* levelsTransform = nullptr;
  int levelsCount = 0;
  std::vector<Levels> worlds;  // one per island, in island order
  Level* currLevel = nullptr;
  int lvl = 1;

  void Awake() override;
  void OnDestroy() override;
};
