/*
 * SetFollowPos either aims at a laid-out element at once or parks it in pending_ until Update
 * finds it placed. From then on Update moves the content a share of the remaining way each frame,
 * until it is close, stuck or dragged.
 */
#include "game/navigation/ScrollSnaper.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void ScrollSnaper::Awake() {
  instance = this;
  if (!scroll) scroll = GetComponent<engine::ScrollView>();
}

void ScrollSnaper::SetFollowPos(const engine::GameObject& target) {
  if (!scroll) return;
  const auto* rect = target.GetComponent<engine::RectTransform>();
  if (!rect) return;
  pending_ = nullptr;
  if (!target.activeInHierarchy()) {
    pending_ = rect;
    askedFrame_ = engine::Time::frameCount();
    snaping_ = false;
    return;
  }
  Aim(*rect);
}

void ScrollSnaper::Aim(const engine::RectTransform& rect) {
  target_ = scroll->CenteredOn(rect);
  const engine::Vec2 now = scroll->contentPosition();
  snaping_ = std::hypot(target_.x - now.x, target_.y - now.y) > kCloseEnough;
}

void ScrollSnaper::Update() {
  // The frame test is strict, so a popup activated in the frame of the request is not measured on
  // a stale layout.
  if (pending_ && scroll && engine::Time::frameCount() > askedFrame_ && pending_->laidOut() &&
      pending_->gameObject().activeInHierarchy()) {
    const engine::RectTransform* rect = pending_;
    pending_ = nullptr;
    Aim(*rect);
  }
  if (!snaping_ || !scroll) return;
  if (scroll->isDragging()) {
    snaping_ = false;
    pending_ = nullptr;
    return;
  }
  const engine::Vec2 now = scroll->contentPosition();
  // At 60 frames a second this is 0.1 of the remaining way; a half-second hitch would give 3, and
  // the clamp stops that from overshooting. Unscaled time keeps the glide going while the game is
  // paused.
  const float t = std::clamp(speed * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
  scroll->StopMovement();
  scroll->ScrollTo({now.x + (target_.x - now.x) * t, now.y + (target_.y - now.y) * t});
  const engine::Vec2 after = scroll->contentPosition();
  // Within reach, or held back by the map's edge: either way the glide is over.
  if (std::hypot(target_.x - after.x, target_.y - after.y) <= kCloseEnough || (after.x == now.x && after.y == now.y)) {
    snaping_ = false;
  }
}
