#pragma once
// PlayAnimFromNormalizedTime: restarts its object's animation at `time` clip lengths whenever the
// object is shown. A water level also reads `time` as the offset at which a part's animation
// runs behind the part before it, so that neighbouring parts move as one chain.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>

class PlayAnimFromNormalizedTime : public engine::Behaviour<PlayAnimFromNormalizedTime> {
 public:
  float time = 0;

  void OnEnable() override {
    auto* anims = gameObject().GetComponent<engine::Animator>();
    if (!anims) return;
    const std::string state = anims->currentState();  // a copy: entering a state rewrites the name
    anims->Play(state, time);
  }
};
