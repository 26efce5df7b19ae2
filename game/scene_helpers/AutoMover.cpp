#include "game/scene_helpers/AutoMover.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

void AutoMover::Start() {
  started_ = true;
  transform().localPosition = bPos;
  Restart();
}

// Every later activation starts the loop over from where the object stands.
void AutoMover::OnEnable() {
  if (started_) Restart();
}

void AutoMover::Restart() {
  leg_ = Leg::Delay;
  elapsed_ = 0;
}

float AutoMover::LegLength() const {
  switch (leg_) {
    case Leg::Delay: return startDelay;
    case Leg::Forth: return fTravellTime;
    case Leg::StayForth: return fStayTime;
    case Leg::Back: return bTravellTime;
    case Leg::StayBack: return bStayTime;
  }
  return 0;
}

void AutoMover::Place(float elapsed) {
  if (leg_ != Leg::Forth && leg_ != Leg::Back) return;
  const float length = LegLength();
  const float t = length > 0 ? std::min(elapsed / length, 1.0f) : 1.0f;
  const bool forth = leg_ == Leg::Forth;
  const float blend = std::clamp((forth ? fTravellCurve : bTravellCurve).Evaluate(t), 0.0f, 1.0f);
  transform().localPosition = forth ? engine::Vec3::Lerp(bPos, fPos, blend) : engine::Vec3::Lerp(fPos, bPos, blend);
}

void AutoMover::FixedUpdate() {
  elapsed_ += engine::Time::fixedDeltaTime();
  // Legs of no length pass at once; a loop of nothing but such legs stops for the step.
  for (int legs = 0; elapsed_ >= LegLength() && legs < 5; ++legs) {
    Place(elapsed_);
    elapsed_ -= LegLength();
    leg_ = leg_ == Leg::StayBack ? Leg::Forth : static_cast<Leg>(static_cast<int>(leg_) + 1);
  }
  Place(elapsed_);
}
