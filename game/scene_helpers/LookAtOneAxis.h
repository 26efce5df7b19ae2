#pragma once
// LookAtOneAxis: turns towards a target after every frame, about chosen axes only. Plain, it
// tilts about its x axis (it looks at the point level with itself in x); with `customAxis` the
// direction is first scaled per axis by `axises` (0, 1, 0 zeroed: it turns about the vertical
// only) and the world's up is up; with `newSystem` the same, with the target's right as up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class LookAtOneAxis : public engine::Behaviour<LookAtOneAxis> {
 public:
  engine::Transform* lookTarget = nullptr;
  bool newSystem = false;
  bool customAxis = false;
  engine::Vec3 axises{1, 0, 1};

  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(lookTarget); }
};
