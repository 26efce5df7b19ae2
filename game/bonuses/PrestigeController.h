#pragma once
// PrestigeController: the prestige of the current island.
//
// Placeholder: it carries only the income factor that the part buttons show in their preview,
// 1 until the prestige levels (their prices, the reset of the island, the factor table) arrive
// with their own feature.
#include "engine/core/Component.h"

class PrestigeController : public engine::Behaviour<PrestigeController> {
 public:
  static inline PrestigeController* instance = nullptr;

  int currIncome = 1;

  // The factor of the live controller, 1 when the scene has none.
  static int CurrentIncome() { return instance ? instance->currIncome : 1; }

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
