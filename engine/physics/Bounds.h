#pragma once
// engine/physics/Bounds: an axis-aligned box in world space.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return size() * 0.5f; }
  bool Contains(Vec3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
  }
};

}  // namespace engine
