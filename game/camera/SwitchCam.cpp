/*
 * Moves the camera sideways in three phases: outwards while a scene loads, one jump to the
 * opposite side after the switch, then home at constant speed.
 */
#include "game/camera/SwitchCam.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/navigation/MultisceneController.h"

namespace {
float Side() { return MultisceneController::switchDir == MultisceneController::SwitchDir::Right ? 1.0f : -1.0f; }
}  // namespace

void SwitchCam::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  engine::Transform& t = transform();
  const MultisceneController* switcher = MultisceneController::instance;
  if (switcher && switcher->loading) {
    t.SetPosition(t.position() + t.right() * (20 * speed * dt * Side()));
    return;
  }
  if (!MultisceneController::switched) return;
  if (!arrived_) {
    arrived_ = true;
    // Home has to be recorded before the jump, or the glide would end on the displaced spot.
    myPos = t.localPosition;
    switching = true;
    t.SetPosition(t.position() - t.right() * (10 * speed * Side()));
    return;
  }
  if (!switching) return;
  const engine::Vec3 toHome = myPos - t.localPosition;
  const float step = backSpeed * 30 * dt;
  // Snapping once the rest fits in one step prevents overshoot and keeps a zero vector away from
  // Normalized.
  if (toHome.Length() <= step) {
    t.localPosition = myPos;
    switching = false;
  } else {
    t.localPosition = t.localPosition + toHome.Normalized() * step;
  }
}
