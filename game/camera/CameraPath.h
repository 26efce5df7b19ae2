#pragma once
// CameraPath: a path of points the level camera travels along; the camera asks for the point at
// a factor from 0 (first point) to 1 (last point).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class CameraPath : public engine::Behaviour<CameraPath> {
 public:
  std::vector<engine::Vec3> points;  // local to this object

  engine::Vec3 PointAt(float factor) const;
};
