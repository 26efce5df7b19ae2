#pragma once
// DreamControler: the idle ("dream") mode. While isDreaming is set the money wallet ignores
// every addition; the time is paid later as offline earnings. The dream screen itself, which
// sets and clears the flag, belongs to the boosts.
#include "engine/core/Component.h"

class DreamControler : public engine::Behaviour<DreamControler> {
 public:
  static inline DreamControler* instance = nullptr;
  bool isDreaming = false;

  // False when no dream controller exists in the scene.
  static bool IsDreaming() { return instance && instance->isDreaming; }

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
