#pragma once
// AnimOnLeftRight: a flap that tips towards the side a ball lands on: while a ball touches it,
// the animation's "On" says whether the ball is on its right (a ball dead centre counts as right).
#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

class AnimOnLeftRight : public engine::Behaviour<AnimOnLeftRight> {
 public:
  // In a mirrored part the flap's clips tip it the mirrored way, so "On" names the ball's left.
  bool mirrored = false;

  void OnCollisionStay(const engine::Collision& collision) override;
  // A trigger region feels a ball without stopping it: the same rule.
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void Touch(const engine::GameObject& other);
};
