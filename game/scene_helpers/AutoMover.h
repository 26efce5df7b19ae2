#pragma once
// AutoMover: a board that shuttles between two local positions, out along `fTravellCurve` in
// `fTravellTime`, a rest, back along `bTravellCurve`, a rest, for ever. It advances with the
// physics steps (game time), so a sped-up machine shuttles faster and a kinematic body on the
// same object carries the balls lying on it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ui/EasingCurve.h"

class AutoMover : public engine::Behaviour<AutoMover> {
 public:
  engine::Vec3 bPos, fPos;
  float fTravellTime = 1, bTravellTime = 1, fStayTime = 0, bStayTime = 0, startDelay = 0;
  EasingCurve fTravellCurve = EasingCurve::EaseInOut();
  EasingCurve bTravellCurve = EasingCurve::EaseInOut();

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;

  // Where the loop is: waiting to begin, going out, resting out, coming back, resting back.
  enum class Leg { Delay, Forth, StayForth, Back, StayBack };
  Leg leg() const { return leg_; }

 private:
  void Restart();
  float LegLength() const;
  void Place(float elapsed);

  Leg leg_ = Leg::Delay;
  float elapsed_ = 0;
  bool started_ = false;
};
