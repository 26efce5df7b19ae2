#include "game/scene_helpers/ClampUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {
float PixelsPerUnit(const engine::Transform& t) {
  for (const engine::Transform* at = &t; at; at = at->parent()) {
    if (const auto* canvas = at->gameObject().GetComponent<engine::Canvas>()) return canvas->scaleFactor();
  }
  return 1;
}
}  // namespace

// The layout places elements after the frame's updates, so the clamp waits for a laid-out rect
// and then rides on top of the layout as an offset of its own.
void ClampUI::LateUpdate() {
  if (!pending_) return;
  engine::RectTransform* rect = sizeRect ? sizeRect : gameObject().GetComponent<engine::RectTransform>();
  if (!rect || !rect->laidOut()) return;
  pending_ = false;
  const float scale = PixelsPerUnit(transform());
  const engine::Rect placed = rect->screenRect();
  const float fromStart = placed.x - shift_ * scale;  // where it stands without this clamp's shift
  const float width = static_cast<float>(engine::Screen::width());
  float left = fromStart;
  if (placed.width >= width) {
    left = (width - placed.width) / 2;  // wider than the screen: centred
  } else {
    left = std::clamp(fromStart, 0.0f, width - placed.width);
  }
  const float shift = (left - fromStart) / scale;
  transform().localPosition += engine::Vec3{shift - shift_, 0, 0};
  shift_ = shift;
}
