#pragma once
// CustomGravity: replaces the physics gravity of a body with its own, scaled, along the world
// up taken when enabled. The body carries it as its own gravity, applied inside the physics
// step: nothing runs per ball and step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

class CustomGravity : public engine::Behaviour<CustomGravity> {
 public:
  static constexpr float globalGravity = -9.81f;
  float gravityScale = 1;
  engine::Vec3 up{0, 1, 0};
  engine::Rigidbody* rb = nullptr;  // this object's body when left empty

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(rb); }
};
