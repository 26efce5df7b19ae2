#pragma once
// BoostsController: the timed double-money boost. Its time bank, filled by a reward button,
// drains in wall-clock time (the game closed included): while it holds time the boost
// multiplier is doubled (x6 instead of x3). It shows the time left on the boosts page and the
// multiplier on the level screen's boost button.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/idle/TimerTickerCustom.h"

#include <vector>

class BoostsController : public engine::Behaviour<BoostsController> {
 public:
  static constexpr float kRefreshSeconds = 0.5f;
  static constexpr const char* kBankKey = "x2Timer";
  static constexpr const char* kActiveKey = "x2Active";
  static inline BoostsController* instance = nullptr;

  float plusSeconds = 5;   // added to the bank per reward
  float maxSeconds = 15;   // the reward is offered while the bank holds less
  double currTimer = 0;    // seconds left in the bank
  bool x2Active = false;   // the double money boost has time left
  TimerTickerCustom* x2Timer = nullptr;  // wall-clock time between two drains
  engine::GameObject* x2AdButt = nullptr;
  engine::GameObject* x2ActiveBar = nullptr;
  std::vector<engine::Text*> timerTexts;
  engine::Text* xText = nullptr;  // the boost button's multiplier
  engine::GameObject* x3ActiveBar = nullptr;
  engine::GameObject* singleBar = nullptr;
  engine::GameObject* totalBar = nullptr;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  // The reward button: adds plusSeconds to the bank through a rewarded request.
  void IncreaseTimer();

 private:
  engine::Routine RefreshLoop();
  void Drain();
  void ShowState();
  void ShowRewardButton();
};
