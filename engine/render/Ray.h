#pragma once
// engine/render/Ray: a half-line from an origin along a unit direction.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
