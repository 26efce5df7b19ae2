#pragma once
// level_4d_2_part5: part 5 of the second dummy level: pushing the cart sets off three timed
// steps, the pusher, the cart's roll, and the dummy that trips the final trigger.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

#include <string>

class level_4d_2_part5 : public engine::Behaviour<level_4d_2_part5> {
 public:
  engine::Animator* pusherAnim = nullptr;
  std::string pusherAnimKey = "Action";
  float pusherAnimDelay = 0.2f;
  engine::Animator* tachkaAnim = nullptr;
  std::string tachkaAnimString = "Action";
  float tachkaAnimDelay = 0.5f;
  engine::Animator* dummyTriggerAnim = nullptr;
  std::string dummyTriggerAnimKey = "Lvl_2_1(Push)";
  float triggerDelay = 1.2f;
  engine::Animator* triggerAnim = nullptr;
  std::string triggerAnimKey = "Action";

  void Start() override { StartCoroutine(SettleDummy()); }
  void OnCloned(const engine::CloneMap& map) override {
    for (engine::Animator** a : {&pusherAnim, &tachkaAnim, &dummyTriggerAnim, &triggerAnim}) map.Remap(*a);
  }
  void PushTachka();

 private:
  engine::Routine SettleDummy();
  engine::Routine Fire(float delay, engine::Animator* first, std::string firstKey, engine::Animator* second,
                       std::string secondKey);
};
