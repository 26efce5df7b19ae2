#pragma once
// FaceCamera: keeps a badge on a rolling ball turned to the camera and in front of the ball, so
// its mark reads whichever way the ball spins. The level camera looks along +z.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FaceCamera : public engine::Behaviour<FaceCamera> {
 public:
  engine::Vec3 offset{0, 0, -0.19f};                              // from the parent's centre, world axes
  engine::Quat facing = engine::Quat::AngleAxis(90, {1, 0, 0});  // world rotation: a disc seen face on

  void LateUpdate() override;
};
