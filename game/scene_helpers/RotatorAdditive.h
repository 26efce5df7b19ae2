#pragma once
// RotatorAdditive: a part that winds up in stages. It stands still until the first AddSpeed;
// each call raises its speed one stage, and the call after the last stage winds it back down to
// a stop and runs `onFullSpeed`. The speed eases between stages instead of jumping.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class RotatorAdditive : public engine::Behaviour<RotatorAdditive> {
 public:
  engine::Vec3 rotateAxis{0, 0, 1};
  float speed = 90;         // degrees per second at factor 1
  float speedIncrMul = 1;   // factor added per stage
  int steps = 3;
  engine::Event<> onFullSpeed;
  int step = 1;
  float mul = 0;

  void Update() override;
  void AddSpeed();
};
