#pragma once
// SaveWorldRotation: keeps the world rotation it started with whatever its parent does (a label
// on a spinning wheel that must stay readable).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class SaveWorldRotation : public engine::Behaviour<SaveWorldRotation> {
 public:
  void Start() override { rotation_ = transform().rotation(); }
  void LateUpdate() override { transform().SetRotation(rotation_); }

 private:
  engine::Quat rotation_;
};
