#pragma once
// BoostsController: the money boosts of the level scene.
//
// Placeholder: for now it holds only the flag that the boost multiplier reads. The timed double
// money boost itself (its time bank, the reward that extends it, the idle screen) arrives with
// its own feature and will set and clear `x2Active`.
#include "engine/core/Component.h"

class BoostsController : public engine::Behaviour<BoostsController> {
 public:
  static inline BoostsController* instance = nullptr;

  bool x2Active = false;  // the double money boost has time left

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
