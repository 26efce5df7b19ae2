/*
 * Turns balls dropping into a box into payouts for its part and a visible swelling. Receive counts
 * a water ball through AddBall, then relaunches it or ends its run; the camera's ball calls
 * AddBall and IsLastOpen itself. AddBall sets the swell's target, and Update moves the box towards
 * it.
 */
#include "game/levels/BoxPulsator.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/levels/BallW3.h"
#include "game/levels/BallsW3Emitter.h"
#include "game/levels/PartPayout.h"
#include "game/machine/LevelController.h"

#include <algorithm>

void BoxPulsator::Start() {
  const auto& children = transform().children();
  swell.maxScale = maxScale;
  swell.scaleSpeed = scaleSpeed;
  swell.Start(children.empty() ? nullptr : children.front());
}

void BoxPulsator::Update() { swell.Update(engine::Time::deltaTime()); }

float BoxPulsator::BallWeight() {
  // Speed 1 gives 0 and a weight of 1, speed 2 gives 0.5 and 1.5, speed 3 gives 1 and 2. The clamp
  // keeps slower or faster play within those ends.
  const float t = std::clamp((engine::Time::timeScale() - 1.0f) * 0.5f, 0.0f, 1.0f);
  return 1.0f + t;
}

bool BoxPulsator::AddBall() {
  balls += BallWeight();
  bool paid = false;
  if (balls >= static_cast<float>(ballsCount)) {
    // Reset to zero, not reduced by the target: at 9.5 of 10 a ball weighing 1.5 makes 11, pays
    // once and leaves nothing over.
    balls = 0;
    paid = true;
    ++payouts;
    PartPayout::PayPart(id, particleTransform ? particleTransform : &transform());
  }
  // Set after the reset, so a payout sends the box back towards its starting size.
  swell.SetFill(ballsCount > 0 ? balls / static_cast<float>(ballsCount) : 0.0f);
  return paid;
}

bool BoxPulsator::IsLastOpen() const {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  // With `id` 2, three open parts make this the last (3 <= 3) and four do not. Without a level the
  // answer is yes, so balls end here.
  return lastPart || !level || level->partsOpen <= id + 1;
}

void BoxPulsator::Receive(BallW3& ball) {
  AddBall();
  if (IsLastOpen() || !emitter) {
    ball.LeavePlay();
  } else {
    ball.Relaunch(emitter->velocity, emitter->drag);
  }
}

void BoxPulsator::OnCloned(const engine::CloneMap& map) {
  map.Remap(emitter);
  map.Remap(particleTransform);
  map.Remap(swell.box);
}
