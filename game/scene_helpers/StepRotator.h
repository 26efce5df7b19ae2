#pragma once
// StepRotator: ticks round like a clock hand: every `delay` seconds of game time it turns by
// `angle` about `dir`, starting afresh each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class StepRotator : public engine::Behaviour<StepRotator> {
 public:
  float angle = 45;
  engine::Vec3 dir{0, 0, 1};
  float delay = 1;

  void OnEnable() override { waited_ = 0; }
  void Update() override;

 private:
  float waited_ = 0;
};
