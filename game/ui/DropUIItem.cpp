/*
 * Activation starts a coroutine that moves the icon frame by frame and ends in Land, which credits
 * the counter and retires the icon. Target, type and count must therefore be set before the icon
 * is activated, as the pool does. Positions are blended in viewport units and converted back in
 * Place.
 */
#include "game/ui/DropUIItem.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/economy/GemsController.h"
#include "game/economy/MapStarRows.h"
#include "game/economy/StarsBarControlle.h"
#include "game/ui/Vibrotap.h"

#include <cmath>

void DropUIItem::OnEnable() { StartCoroutine(Fly()); }

engine::Vec2 DropUIItem::ViewportOf(engine::Vec3 position) const {
  return {position.x / viewportSize.x, position.y / viewportSize.y};
}

// Depth is read back from the transform, so a flight changes only x and y.
void DropUIItem::Place(engine::Vec2 from, engine::Vec2 to, float blend) {
  const engine::Vec2 at = from + (to - from) * blend;
  const float depth = transform().position().z;
  transform().SetPosition({at.x * viewportSize.x, at.y * viewportSize.y, depth});
}

engine::Routine DropUIItem::Fly() {
  startPos = ViewportOf(transform().position());
  const engine::Vec2 top = startPos + engine::Vec2{0, startDropHeight};
  float duration = startDropTime.getRandomValue();
  // A zero duration never enters the loop, so `t / duration` cannot divide by zero.
  for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
    Place(startPos, top, startDropCurve.Evaluate(t / duration));
    co_await engine::NextFrame{};
  }

  // Measured afresh, since the pop-up has moved the icon and its last frame may have stopped short
  // of the top.
  startPos = ViewportOf(transform().position());
  // The goal is fixed here and does not follow a moving target. Without a target the distance is
  // zero and the icon lands where it is.
  const engine::Vec2 goal = target ? ViewportOf(target->position()) : startPos;
  const engine::Vec2 way = goal - startPos;
  // Half a viewport unit at a `flyTime` of 1 takes half a second.
  duration = flyTime.getRandomValue() * std::hypot(way.x, way.y);
  for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
    Place(startPos, goal, flyCurve.Evaluate(t / duration));
    co_await engine::NextFrame{};
  }
  // The loop ends without drawing the final position, so the icon is put exactly on the goal.
  Place(startPos, goal, 1.0f);
  Land();
}

// When the counter's instance is gone, its visual step is skipped but the icon is still retired.
void DropUIItem::Land() {
  switch (type) {
    case Type::Star:
      if (StarsBarControlle::instance) StarsBarControlle::instance->AddVisualStars(collectCount);
      break;
    case Type::Crystall:
      if (GemsController::instance) GemsController::instance->AddVisualGems(collectCount);
      break;
    case Type::Other:
      onComplete.Invoke();
      break;
    case Type::MainMenuStar:
      if (MapStarRows::instance) MapStarRows::instance->AddVisualStars(id, collectCount);
      break;
  }
  if (haptic) Vibrotap::Trigger(VibrotapKind::ImpactLight);
  if (pooled) {
    // Being inactive is what marks a copy as free for the pool's next Take.
    gameObject().SetActive(false);
  } else {
    engine::Destroy(gameObject());
  }
}
