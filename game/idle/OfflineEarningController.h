#pragma once
// OfflineEarningController: the earnings paid for time away. Placeholder until offline earnings
// arrive: it holds the share of the online income that is paid while away, which the part
// upgrade menu already shows as a part's passive rate.
#include "engine/core/Component.h"

class OfflineEarningController : public engine::Behaviour<OfflineEarningController> {
 public:
  static inline OfflineEarningController* instance = nullptr;

  float percFromOnlineRev = 0.5f;  // a fraction: 0.5 pays half; set with the scene

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // The share as the whole percentage every reader uses, taken in single precision as the
  // offline payout takes it, so the menu shows exactly the rate that will be paid.
  int PassivePercent() const { return static_cast<int>(percFromOnlineRev * 100.0f); }

  // The passive-income readout; nothing to refresh until offline earnings arrive.
  void SetOfflineEarningPerMinuteText() {}
};
