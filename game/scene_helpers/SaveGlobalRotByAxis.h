#pragma once
// SaveGlobalRotByAxis: holds some of its world angles where they started (an arm that may swing
// but never roll), leaving the others to its parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SaveGlobalRotByAxis : public engine::Behaviour<SaveGlobalRotByAxis> {
 public:
  bool x = false, y = false, z = false;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vec3 angles_;  // world Euler angles at the start, degrees
};
