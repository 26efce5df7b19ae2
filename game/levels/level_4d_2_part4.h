#pragma once
// level_4d_2_part4: part 4 of the second dummy level: the pusher, its push and the pushed
// dummy, fired together when the dummy there reaches its pushing moment (Dummy_Lvl2_P4).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

#include <string>

class level_4d_2_part4 : public engine::Behaviour<level_4d_2_part4> {
 public:
  static inline level_4d_2_part4* instance = nullptr;

  engine::Animator* pusherAnims = nullptr;
  std::string pusherAnimsKey = "Action";
  engine::Animator* pushAnims = nullptr;
  std::string pushAnimsKey = "push";
  engine::Animator* pushingAnimator = nullptr;
  std::string pushingAnimsKey = "Action";

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(pusherAnims);
    map.Remap(pushAnims);
    map.Remap(pushingAnimator);
  }
  void TriggerPusherAnims();
};
