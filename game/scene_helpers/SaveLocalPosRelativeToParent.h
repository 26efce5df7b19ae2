#pragma once
// SaveLocalPosRelativeToParent: follows its parent's position only, at the offset it started
// with: the parent's turning and scaling do not carry it along.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class SaveLocalPosRelativeToParent : public engine::Behaviour<SaveLocalPosRelativeToParent> {
 public:
  void Start() override {
    if (const engine::Transform* p = transform().parent()) offset_ = transform().position() - p->position();
  }
  void LateUpdate() override {
    if (const engine::Transform* p = transform().parent()) transform().SetPosition(p->position() + offset_);
  }

 private:
  engine::Vec3 offset_;
};
