#pragma once
// BoxSwell: the box beside a counting collector that grows with the count: its height and depth
// follow a target factor at a limited speed; its width never changes.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <algorithm>

struct BoxSwell {
  engine::Transform* box = nullptr;
  engine::Vec3 startScale{1, 1, 1};
  float maxScale = 1.5f;
  float scaleSpeed = 2.0f;  // scale units per second of game time
  float targetScale = 1;
  float scale = 1;

  void Start(engine::Transform* target) {
    box = target;
    if (box) startScale = box->localScale;
    targetScale = scale = 1;
  }
  // How full the count is, 0 to 1.
  void SetFill(float fill) { targetScale = 1 + (maxScale - 1) * std::clamp(fill, 0.0f, 1.0f); }
  void Update(float deltaTime) {
    const float step = scaleSpeed * deltaTime;
    scale = scale < targetScale ? std::min(scale + step, targetScale) : std::max(scale - step, targetScale);
    if (box) box->localScale = {startScale.x, startScale.y * scale, startScale.z * scale};
  }
};
