#pragma once
// RotatorTowards: a part that turns on by a fixed angle each time it is told to, at a steady
// speed; calls that come faster than it turns queue up, so no step is lost.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RotatorTowards : public engine::Behaviour<RotatorTowards> {
 public:
  engine::Vec3 dir{0, 0, 1};
  float angle = 90;   // degrees per call
  float speed = 180;  // degrees per second

  void OnEnable() override;
  void Update() override;
  void RotateTowards();

  engine::Quat target() const { return target_; }

 private:
  bool hasTarget_ = false;
  engine::Quat target_;
};
