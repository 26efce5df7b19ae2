#pragma once
// DummyPusher: drives a float of an animation from the way its object moves along one local
// axis: towards 1 while it moves one way, towards 0 the other way, back to 0.5 at rest (a dummy
// leaning into the cart it pushes).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

class DummyPusher : public engine::Behaviour<DummyPusher> {
 public:
  enum class Dir { x = 0, y = 1, z = 2 };
  static constexpr float kRest = 0.001f;

  Dir dirAxis = Dir::y;
  bool inverse = false;
  float transitionSpeed = 2;
  engine::Animator* anims = nullptr;
  std::string floatKey = "Push";
  float currDir = 0.5f;
  float dir = 0.5f;

  void Start() override { lastPosition_ = transform().localPosition; }
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(anims); }

 private:
  engine::Vec3 lastPosition_{};
};
