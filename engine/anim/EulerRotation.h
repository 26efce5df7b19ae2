#pragma once
// engine/anim/EulerRotation: Quat::Euler of one rotation tween, frame after frame. Most turn
// about one axis (a figure's arm in the machine's plane): the factor of the two angles that
// stay put is kept from the frame before, and so is the whole rotation of an angle that did not
// move. The factors and their product are Euler's own, in its order, so the rotation is the
// same to the bit.
#include "engine/core/Math.h"

#include <cstring>

namespace engine {

class EulerRotation {
 public:
  Quat Of(Vec3 degrees) {
    if (!known_ || !Same(degrees.x, x_) || !Same(degrees.y, y_)) {
      x_ = degrees.x;
      y_ = degrees.y;
      aboutYThenX_ = Quat::AngleAboutUnit(y_, {0, 1, 0}) * Quat::AngleAboutUnit(x_, {1, 0, 0});
      known_ = false;
    }
    if (!known_ || !Same(degrees.z, z_)) {
      z_ = degrees.z;
      rotation_ = aboutYThenX_ * Quat::AngleAboutUnit(z_, {0, 0, 1});
      known_ = true;
    }
    return rotation_;
  }

 private:
  // -0 and +0 give different rotations' bits.
  static bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  bool known_ = false;
  float x_ = 0, y_ = 0, z_ = 0;
  Quat aboutYThenX_;
  Quat rotation_;
};

}  // namespace engine
