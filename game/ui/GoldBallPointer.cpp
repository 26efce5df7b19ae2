#include "game/ui/GoldBallPointer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

void GoldBallPointer::LateUpdate() {
  if (!target) return;  // no tutorial under way: most of every session
  auto* rect = GetComponent<engine::RectTransform>();
  const engine::Camera* camera = engine::Camera::main();
  if (!rect || !camera) return;
  const engine::Vec3 at = camera->WorldToViewportPoint(target->position());
  // Anchors are fractions of the canvas, as the viewport point is of the view.
  rect->anchorMin = rect->anchorMax = {at.x, at.y};
  rect->anchoredPosition = {};
  KeepCaptionOnScreen();
}

engine::RectTransform* GoldBallPointer::Caption() const {
  if (!finger) return nullptr;
  for (engine::Transform* child : finger->transform().children()) {
    if (auto* caption = child->gameObject().GetComponent<engine::RectTransform>()) return caption;
  }
  return nullptr;
}

namespace {
// Where a box `length` long that starts at `from` must start to lie inside 0..`extent` with
// `margin` left at both ends; one longer than that is centred.
float Inside(float from, float length, float extent, float margin) {
  if (length > extent) return (extent - length) / 2;
  const float m = std::min(margin, (extent - length) / 2);
  return std::clamp(from, m, extent - m - length);
}
}  // namespace

// A gold ball near a side of the screen would push the caption under its finger partly off it:
// the caption slides (from where the last layout put it) until it is inside, with a margin.
void GoldBallPointer::KeepCaptionOnScreen() {
  engine::RectTransform* caption = Caption();
  const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (!caption || !canvas || !caption->laidOut() || caption->sizeDelta.x <= 0 || caption->sizeDelta.y <= 0) return;
  if (!captionOffset_) captionOffset_ = caption->anchoredPosition;
  const engine::Vec2 screen = canvas->size();
  const engine::Rect placed = caption->rect();
  if (!(screen.x > 0) || !(screen.y > 0) || !(placed.width > 0) || !(placed.height > 0)) return;
  // The layout's scale of the caption: its offset is in its parent's units.
  const engine::Vec2 scale{placed.width / caption->sizeDelta.x, placed.height / caption->sizeDelta.y};
  const engine::Vec2 shift = caption->anchoredPosition - *captionOffset_;
  const engine::Vec2 unshifted{placed.x - shift.x * scale.x, placed.y - shift.y * scale.y};
  const engine::Vec2 wanted{Inside(unshifted.x, placed.width, screen.x, kCaptionMargin),
                            Inside(unshifted.y, placed.height, screen.y, kCaptionMargin)};
  caption->anchoredPosition = *captionOffset_ + engine::Vec2{(wanted.x - unshifted.x) / scale.x,
                                                             (wanted.y - unshifted.y) / scale.y};
}
