#pragma once
// LoockAtCamera: keeps a flat mark square to the camera after every frame, however the camera
// sways: it faces along the camera's rotation of `lookDir`, with the camera's up as its up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class LoockAtCamera : public engine::Behaviour<LoockAtCamera> {
 public:
  engine::Vec3 lookDir{0, 0, 1};
  engine::Transform* camTransform = nullptr;  // the main camera's when unset

  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool lookedUp_ = false;  // camTransform was found, not set: found again on every activation
};
