#pragma once
// AnimJoint: a joint that gives way when a ball pushes it from below: while a ball lower than
// the joint touches it, the animation's "On" is true and "OnT" fires once as it turns true; a
// physics step without such a touch lets "On" fall back. A ball resting on top holds it shut.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

class AnimJoint : public engine::Behaviour<AnimJoint> {
 public:
  enum class BallRelativPosition { LessY = 0 };

  BallRelativPosition ballRelativePosition = BallRelativPosition::LessY;
  engine::Animator* anims = nullptr;  // its own when unset

  void Awake() override {
    if (!anims) anims = gameObject().GetComponent<engine::Animator>();
  }
  void Start() override { SetOn(false); }
  void Update() override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(anims); }

  bool on() const { return on_; }

 private:
  void Touch(const engine::GameObject& other);
  void SetOn(bool on);

  bool on_ = false;
  double lastTouch_ = 0;
};
