#pragma once
// BallSensor: a trigger volume of a staged part that tells the part's script each time a ball
// comes in (plain or gold, never a brick).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

class BallSensor : public engine::Behaviour<BallSensor> {
 public:
  engine::Event<> onBall;

  void OnTriggerEnter(engine::Collider& other) override {
    if (other.CompareTag("Ball") || other.CompareTag("Ball Bonus")) onBall.Invoke();
  }
};
