#pragma once
// level_4d_3_part2: part 2 of the third dummy level: a spinner that keeps turning and a lift
// that carries the dummy up each time a ball has arrived. Balls that arrive during a lift leave
// one mark between them, so at most one more lift follows.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

class level_4d_3_part2 : public engine::Behaviour<level_4d_3_part2> {
 public:
  static constexpr const char* kSpeedKey = "Krut_L3_P2_Speed";
  static constexpr float kThrowWait = 0.1f;
  static constexpr float kLiftWait = 0.8f;
  static constexpr float kLiftSeconds = 1.75f;

  engine::Animator* krutAnims = nullptr;
  float krutFpeed = 1;
  engine::Animator* anims = nullptr;
  engine::Animator* dummyAnims = nullptr;
  bool lifting = false;
  bool hasBall = false;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(krutAnims);
    map.Remap(anims);
    map.Remap(dummyAnims);
  }
  void AddBall() { hasBall = true; }

 private:
  engine::Routine Lift();
};
