#pragma once
// level_4d_2_part1: part 1 of the second dummy level. Every second ball that arrives flips the
// two levers while a pusher dummy shoves, and a second dummy pushes the pusher.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

#include <string>

class level_4d_2_part1 : public engine::Behaviour<level_4d_2_part1> {
 public:
  static constexpr const char* kPushState = "Lvl_2_1(Push)";
  static constexpr const char* kPushTrigger = "push";
  static constexpr float kLeverWait = 1;
  static constexpr float kPusherWait = 2;

  engine::Animator* leaverAnims = nullptr;
  engine::Animator* leaverAnims2 = nullptr;
  std::string leaverAnimsKey = "Action";
  engine::Animator* pusherAnims = nullptr;
  engine::Animator* pushDummy1 = nullptr;
  engine::Animator* pushDummy2 = nullptr;

  void OnCloned(const engine::CloneMap& map) override {
    for (engine::Animator** a : {&leaverAnims, &leaverAnims2, &pusherAnims, &pushDummy1, &pushDummy2}) map.Remap(*a);
  }
  void AddBall();

 private:
  engine::Routine Levers();
  engine::Routine Pusher();
  int balls_ = 0;
};
