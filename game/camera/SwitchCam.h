#pragma once
// SwitchCam: the sideways slide of the level camera when the player switches to a neighbouring
// level. While the old scene loads the camera slides out towards the new level; the new scene
// starts the camera displaced to the other side and glides it back, so the two levels seem to
// sit side by side.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SwitchCam : public engine::Behaviour<SwitchCam> {
 public:
  float speed = 1;
  float backSpeed = 1;
  engine::Vec3 myPos;   // the local position it returns to
  bool switching = false;

  void LateUpdate() override;

 private:
  bool arrived_ = false;  // the new scene's first frame is behind it
};
