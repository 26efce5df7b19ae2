#pragma once
// UphgradeButtonsController: the strip of part buttons of the level screen, one UpgradeButton
// per child of the strip in part order.
//
// The buttons are collected when the strip wakes, so the level may size the strip
// (ReEnebleButtons) before or after the strip's Start, which starts every button in strip order.
#include "engine/core/Component.h"

#include <vector>

class UpgradeButton;

class UphgradeButtonsController : public engine::Behaviour<UphgradeButtonsController> {
 public:
  static inline UphgradeButtonsController* instance = nullptr;

  engine::Transform* strip = nullptr;  // this object when left empty
  std::vector<UpgradeButton*> upgradeButtons;  // part n at n - 1
  int buttonsCount = 0;  // buttons in use: the level's number of parts

  void Awake() override;
  void Start() override;
  // The buttons have read their parts' stored state (and written the first part's level).
  bool started() const { return started_; }
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void ReEnebleButtons(int count);
  // Every open part in use gains `plusLvl` levels; no money changes hands.
  void UpgradeAll(int plusLvl);
  void UpdateTexts();
  UpgradeButton* GetLastOpen() const;
  int OpenCont() const;
  void ClearData();

 private:
  bool started_ = false;
};
