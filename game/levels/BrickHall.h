#pragma once
// BrickHall: on a collector of a dummy level: every payment there drops a brick at
// `spawnTransform`, rolled `angle` degrees.
#include "engine/core/Component.h"

class BrickHall : public engine::Behaviour<BrickHall> {
 public:
  engine::Transform* spawnTransform = nullptr;  // its own transform when left empty
  float angle = 0;

  void OnCloned(const engine::CloneMap& map) override { map.Remap(spawnTransform); }
  void SPawnBrick();
};
