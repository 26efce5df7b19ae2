#pragma once
// CopyPos: stays where another object is (a glow that rides a moving part without being its
// child, so it does not turn with it).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>

class CopyPos : public engine::Behaviour<CopyPos> {
 public:
  engine::Transform* target = nullptr;

  void Update() override {
    if (!target) return;
    // Neither chain written since the last copy: it would land on the bits it has.
    if (copiedFrom_ == target && targetStamp_ == target->worldStamp() && ownStamp_ == transform().worldStamp()) return;
    transform().SetPosition(target->position());
    copiedFrom_ = target;
    targetStamp_ = target->worldStamp();
    ownStamp_ = transform().worldStamp();
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(target);
    copiedFrom_ = nullptr;
  }

 private:
  const engine::Transform* copiedFrom_ = nullptr;
  uint64_t targetStamp_ = 0;
  uint64_t ownStamp_ = 0;
};
