#pragma once
// PositionCDChanger: something a passing laser moves and rescales for a while (a gate that
// slides open, a button pressed in); each new laser restarts the full time.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

class PositionCDChanger : public engine::Behaviour<PositionCDChanger> {
 public:
  engine::Transform* targetTransform = nullptr;  // its own transform when left empty
  float lifeTime = 1;
  float speed = 2;
  float scaleSpeed = 2;
  engine::Vec3 normalPos{};
  engine::Vec3 changePos{};
  engine::Vec3 changeScale{1, 1, 1};
  bool buttonAnim = false;
  engine::Animator* animator = nullptr;
  std::string animPlayKey;
  bool destroyLaser = false;
  float t = 0;

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(targetTransform);
    map.Remap(animator);
  }
  void Enable();

 private:
  engine::Vec3 restScale_{1, 1, 1};
};
