#pragma once
// BallsW3Emitter: shoots water balls in bursts of ten, 0.2 s apart, with 3 s of rest after each
// burst, all in game time, while the first part is bought. A star ball comes when the star-ball
// rationing allows one, else 1 % of balls are large coin balls and 4 % small ones; gold balls
// leave at half speed. An emitter that does not emit is the launch point of a box or teleport:
// the velocity and drag with which a ball leaves it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "game/ui/MinMaxSlider.h"

class BallsW3Emitter : public engine::Behaviour<BallsW3Emitter> {
 public:
  static constexpr int kBurst = 10;
  static constexpr float kBallGap = 0.2f;
  static constexpr float kBurstRest = 3.0f;

  bool emit = false;
  float startSpeed = 3;
  MinMaxSlider speedRange{0.8f, 1.2f};
  float drag = 2;
  engine::Vec3 velocity{};
  engine::Vec3 position{};
  int64_t launched = 0;  // balls this emitter has shot since the level started

  void OnEnable() override;

 private:
  engine::Routine Bursts();
  void Launch();
};
