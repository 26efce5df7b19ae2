/*
 * Flies an icon to its counter on real time and then reports its arrival. Enabling it starts the
 * flight, and Land delivers the count or the event before the icon is put away.
 */
#include "game/balls/DropUIItem.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/economy/GemsController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/ui/Vibrotap.h"

namespace {
// Starts and ends gently, so icons launched together read as a swarm rather than a block.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

void DropUIItem::OnEnable() { StartCoroutine(Fly()); }

engine::Routine DropUIItem::Fly() {
  const engine::Vec3 from = transform().position();
  // Read once, so a target that moves later is not followed; without a target the icon waits out
  // the flight where it is.
  const engine::Vec3 to = target ? target->position() : from;
  float t = 0;
  while (t < flyTime) {
    // With a flight of 0.6 seconds, 0.15 seconds in is a quarter of the time but only about 0.16
    // of the way.
    transform().SetPosition(engine::Vec3::Lerp(from, to, EaseInOut(t / flyTime)));
    co_await engine::NextFrame{};
    t += engine::Time::unscaledDeltaTime();
  }
  // The loop ends without drawing the final point, so the icon is set exactly on it.
  transform().SetPosition(to);
  Land();
}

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
  }
  if (haptic) Vibrotap::Trigger(VibrotapKind::ImpactLight);
  if (pooled) {
    gameObject().SetActive(false);
  } else {
    engine::Destroy(gameObject());
  }
}
