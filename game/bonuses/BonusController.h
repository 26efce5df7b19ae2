#pragma once
// BonusController: the water levels' bonus statistics panel. It shows the level and two bonus
// factors (spawn rate and money), each raised by a fixed percentage from its upgrade button.
// One upgrade per visit of the level scene: the first one locks the panel, and both factors
// reach the save `upgradeTime` seconds of real time later. No payout reads the factors.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

#include <string>

class BonusController : public engine::Behaviour<BonusController> {
 public:
  static inline BonusController* instance = nullptr;
  static constexpr const char* kSpawnRateKey = "spawnRateMul";
  static constexpr const char* kMoneyKey = "moneyMul";

  engine::Text* levelText = nullptr;
  engine::Text* spawnRateStatText = nullptr;
  engine::Text* moneyStatText = nullptr;
  engine::Text* spawnRateUpgradeText = nullptr;
  engine::Text* moneyUpgradeText = nullptr;
  int spawnRatePerc = 10;
  int moneyPerc = 10;
  float upgradeTime = 1;
  float spawnRateMul = 1;
  float moneyMul = 1;
  bool upgrading = false;
  // The panel is a popup opened from its button on the level screen.
  engine::GameObject* menu = nullptr;
  engine::Animator* menuAnims = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  void UpgradeRate();
  void UpgradeMoney();
  void OpenMenu();
  void CloseMenu();

  // "+N%" of a factor: its percentage above 1, rounded to the nearest, halves to the even one.
  static std::string StatText(float mul);

 private:
  void Upgrade(float& mul, int perc);
  void RefreshStats();
  engine::Routine StoreLater();
  engine::Routine Hide();
};
