#pragma once
// MecUpgradeController: the upgrade popup of a part.
//
// Placeholder: it holds the two flags the part buttons read (the paid-upgrade cooldown runs; the
// free upgrade is offered) and remembers which part asked for the popup. The popup itself (its
// steps, prices, cooldown and free upgrade) arrives with its own feature.
#include "engine/core/Component.h"

class UpgradeButton;

class MecUpgradeController : public engine::Behaviour<MecUpgradeController> {
 public:
  static inline MecUpgradeController* instance = nullptr;

  bool onCD = false;
  bool adUpgrade = false;
  bool menuActive = false;
  UpgradeButton* currUpgradeButton = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void EnableMenu(UpgradeButton& upgradeButton) {
    currUpgradeButton = &upgradeButton;
    menuActive = true;
  }
};
