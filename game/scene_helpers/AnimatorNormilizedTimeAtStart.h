#pragma once
// AnimatorNormilizedTimeAtStart: starts its object's animation part-way through whenever the
// object is shown, so copies of one prop do not move in lockstep.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>

class AnimatorNormilizedTimeAtStart : public engine::Behaviour<AnimatorNormilizedTimeAtStart> {
 public:
  float time = 0;  // in clip lengths

  void OnEnable() override {
    auto* anims = gameObject().GetComponent<engine::Animator>();
    if (!anims) return;
    const std::string state = anims->currentState();  // a copy: entering a state rewrites the name
    anims->Play(state, time);
  }
};
