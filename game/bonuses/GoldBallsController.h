#pragma once
// GoldBallsController: rations star gold balls. Placeholder until gold balls arrive: it never
// grants a star ball, and counts what the balls report, so the hooks are already where the balls
// call them.
#include "engine/core/Component.h"

class GoldBallsController : public engine::Behaviour<GoldBallsController> {
 public:
  static inline GoldBallsController* instance = nullptr;

  bool oneActive = false;
  int failed = 0;
  int collected = 0;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  bool CanGold() { return false; }
  void FailBall() {
    ++failed;
    oneActive = false;
  }
  void CollectBall() {
    ++collected;
    oneActive = false;
  }
};
