#pragma once
// ThreeGoldBallsController: the timed event that turns every ball gold. Placeholder until the
// event arrives: the flag the balls read, off unless something sets it.
#include "engine/core/Component.h"

class ThreeGoldBallsController : public engine::Behaviour<ThreeGoldBallsController> {
 public:
  static inline ThreeGoldBallsController* instance = nullptr;
  bool active = false;

  static bool IsActive() { return instance && instance->active; }
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
