#pragma once
// level_4d_3_part4: part 4 of the third dummy level: the dummy there throws the ball it took,
// if it took one.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/levels/Dummy.h"
#include "game/levels/ScriptAnims.h"

class level_4d_3_part4 : public engine::Behaviour<level_4d_3_part4> {
 public:
  Dummy* dummy = nullptr;
  engine::Animator* takeDummyAnims = nullptr;

  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(dummy);
    map.Remap(takeDummyAnims);
  }
  void DummyThrow() {
    if (dummy && dummy->myDummyBall) ScriptAnims::Fire(takeDummyAnims, "ThrowFromTake");
  }
};
