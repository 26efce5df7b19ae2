#pragma once
// LasersEmitter: fires one laser every `spawnDelay` of game time while the first part is bought
// (the first one a whole delay after it is switched on), along its forward at `startSpeed`,
// tinted when `setColor` is set.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

class LasersEmitter : public engine::Behaviour<LasersEmitter> {
 public:
  static inline LasersEmitter* instance = nullptr;

  bool dynamicPos = false;
  float startSpeed = 6;
  float spawnDelay = 0.6f;
  bool setColor = false;
  engine::Color color{1, 0.2f, 0.4f, 1};
  engine::Color reflectiveColor{1, 0.8f, 0.9f, 1};
  engine::Vec3 ballVelocity{};
  engine::Vec3 position{};
  int64_t shots = 0;

  void OnEnable() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  engine::Routine Shots();
  bool captured_ = false;
};
