#pragma once
// CopyPos: stays where another object is (a glow that rides a moving part without being its
// child, so it does not turn with it).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class CopyPos : public engine::Behaviour<CopyPos> {
 public:
  engine::Transform* target = nullptr;

  void Update() override {
    if (target) transform().SetPosition(target->position());
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(target); }
};
