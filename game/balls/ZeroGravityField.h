#pragma once
// ZeroGravityField: a region whose push directions turn with it; laser balls read `dirs`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class ZeroGravityField : public engine::Behaviour<ZeroGravityField> {
 public:
  std::vector<engine::Vec3> axises;
  std::vector<engine::Vec3> dirs;

  void Update() override {
    dirs.resize(axises.size());
    for (std::size_t i = 0; i < axises.size(); ++i) dirs[i] = transform().localRotation * axises[i];
  }
};
