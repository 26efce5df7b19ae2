#pragma once
// RawImageTiler: scrolls its image's picture sideways by tileDir.x picture units per second of
// game time (a frozen game stops it). The rectangle wraps after a whole unit, which a repeating
// picture does not show, so it never drifts far enough to lose precision.
#include "engine/core/Component.h"
#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

class RawImageTiler : public engine::Behaviour<RawImageTiler> {
 public:
  engine::Vec2 tileDir{};

  void Update() override {
    engine::Image* image = image_.In(&gameObject());
    if (!image) return;
    image->uvRect.x = std::fmod(image->uvRect.x + tileDir.x * engine::Time::deltaTime(), 1.0f);
  }

 private:
  engine::ComponentLookup<engine::Image> image_;
};
