#pragma once
// level_4d_2_part3: part 3 of the second dummy level: the first dummy runs off with the ball,
// throws it from the run, slides and stands again; a second dummy is brought in. The scene's
// events call each step.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class level_4d_2_part3 : public engine::Behaviour<level_4d_2_part3> {
 public:
  engine::Animator* firstDummyAnims = nullptr;
  engine::Animator* otherDummyAnims = nullptr;

  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(firstDummyAnims);
    map.Remap(otherDummyAnims);
  }
  void PlayWalk1();
  void PlayThrow1();
  void PlaySlide1();
  void PlayIdle();
  void BringOtherDummy();
};
