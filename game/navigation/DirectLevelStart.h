#pragma once
// DirectLevelStart: starts one chosen level straight from the loading scene, without the map.
// The headless runner and the tools use it to play a given island and level.
#include "engine/core/Component.h"

class DirectLevelStart : public engine::Behaviour<DirectLevelStart> {
 public:
  int island = 1;
  int level = 1;
  bool restart = false;

  void Start() override;
};
