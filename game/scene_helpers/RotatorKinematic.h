#pragma once
// RotatorKinematic: turns a kinematic body about its own axes by `rot` degrees per second, one
// physics step at a time, so the balls it sweeps are pushed as by a real paddle.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

class RotatorKinematic : public engine::Behaviour<RotatorKinematic> {
 public:
  engine::Vec3 rot{0, 0, 90};

  void Awake() override { body_ = gameObject().GetComponent<engine::Rigidbody>(); }
  void FixedUpdate() override {
    if (!body_) return;
    const engine::Vec3 step = rot * engine::Time::fixedDeltaTime();
    body_->MoveRotation(body_->rotation() * engine::Quat::Euler(step.x, step.y, step.z));
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(body_); }

 private:
  engine::Rigidbody* body_ = nullptr;
};
