/*
 * Step moves an offer one frame at a time and asks NewTarget for the next point on arrival; the
 * caller keeps the target between frames.
 */
#include "game/ui/Drift.h"

#include "engine/core/Random.h"
#include "game/services/ABTestingController.h"

#include <cmath>

namespace Drift {

engine::Vec2 NewTarget() {
  float x = 0, y = 0;
  // Points outside the unit circle are drawn again: (0.9, 0.9) gives 1.62 and is refused.
  do {
    x = engine::Random::Range(-1.0f, 1.0f);
    y = engine::Random::Range(-1.0f, 1.0f);
  } while (x * x + y * y > 1.0f);
  // Each axis gets its own stretch, so (0.5, -0.5) with 400 and 200 becomes (200, -100).
  return {x * engine::Random::Range(100.0f, 600.0f), y * engine::Random::Range(100.0f, 700.0f)};
}

void Step(engine::RectTransform& rect, engine::Vec2& target, engine::Vec2 fixedSpot, float dt) {
  if (ABTestingController::RewardedVideos() != 1) {
    rect.anchoredPosition = fixedSpot;
    return;
  }
  const engine::Vec2 to = target - rect.anchoredPosition;
  const float distance = std::sqrt(to.x * to.x + to.y * to.y);
  const float step = kSpeed * dt;
  // Taking the target itself on the last step prevents overshooting, avoids dividing by a zero
  // distance, and makes the exact comparison below succeed.
  rect.anchoredPosition = distance <= step ? target : rect.anchoredPosition + to * (step / distance);
  if (rect.anchoredPosition == target) target = NewTarget();
}

}  // namespace Drift
