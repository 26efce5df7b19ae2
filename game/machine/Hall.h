#pragma once
// Hall: the collector of a part. A ball dropping into it is paid the revenue of part `number`;
// it rolls on when the next part (`partActiveRequaired`) is active, otherwise it ends here.
#include "engine/core/Component.h"

class Hall : public engine::Behaviour<Hall> {
 public:
  int number = 1;
  engine::GameObject* partActiveRequaired = nullptr;
  engine::Transform* particleTransform = nullptr;

  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(partActiveRequaired);
    map.Remap(particleTransform);
  }
};
