#pragma once
// ZeroGravityField: a region where a laser loses its way: it is taken to the middle and sent off
// in a random direction, weighted per axis by `dirs` (0 on an axis keeps it out of that axis).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ZeroGravityField : public engine::Behaviour<ZeroGravityField> {
 public:
  engine::Vec3 dirs{1, 1, 0};
};
