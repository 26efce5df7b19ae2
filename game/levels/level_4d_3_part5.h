#pragma once
// level_4d_3_part5: part 5 of the third dummy level: every second ball, after `delay`, the part
// plays its action; the scene's events make the jumping and the spinning dummy move.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

#include <string>

class level_4d_3_part5 : public engine::Behaviour<level_4d_3_part5> {
 public:
  float delay = 0.5f;
  engine::Animator* jumpDummyAnims = nullptr;
  engine::Animator* krutDummyAnims = nullptr;
  float krutSpeed = 1;
  engine::Animator* myAnims = nullptr;

  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(jumpDummyAnims);
    map.Remap(krutDummyAnims);
    map.Remap(myAnims);
  }
  void AddBall();
  void TriggerJumpDummyAnim(const std::string& key);
  void TriggerKrutDummyAnim(const std::string& key);

 private:
  engine::Routine Act();
  int ballsCount_ = 0;
};
