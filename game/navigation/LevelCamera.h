#pragma once
// LevelCamera: keeps the level camera on the current level's camera path for the parts that
// are open (path k - 1 while k parts are open), at the path's middle, gliding there when a part
// opens. A stand-in until the camera controls (touch navigation along the path) take over.
#include "engine/core/Component.h"

class LevelCamera : public engine::Behaviour<LevelCamera> {
 public:
  float glideSeconds = 0.6f;  // real time to cover most of the way to a new place
  float pathFactor = 0.5f;    // where on the path the camera rests, 0 (start) to 1 (end)

  void LateUpdate() override;

 private:
  bool placed_ = false;
};
