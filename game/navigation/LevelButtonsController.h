#pragma once
// LevelButtonsController: the level buttons of one island, started when the map starts.
#include "engine/core/Component.h"

#include <vector>

class LevelButton;

class LevelButtonsController : public engine::Behaviour<LevelButtonsController> {
 public:
  std::vector<LevelButton*> levelButtons;

  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};
