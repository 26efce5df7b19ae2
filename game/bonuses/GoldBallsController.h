#pragma once
// GoldBallsController: rations star balls. Every ball kind asks CanGold before it turns into a
// star ball and reports how that ball ended (CollectBall, FailBall). A countdown per island,
// kept in the store, spaces star balls out: 30 s at first, 30 s longer after each collected one,
// 15 s after a lost one. Two hours of wall-clock time (the game closed included) undo the
// growth. Balls granted by the reward button come on top of the countdown.
//
// The star menu (StarsCDMenuController) shows both countdowns.
#include "engine/core/Component.h"
#include "game/idle/TimerTickerCustom.h"

#include <string>
#include <vector>

class GoldBallsController : public engine::Behaviour<GoldBallsController> {
 public:
  static constexpr float kFirstCheckSeconds = 0.15f;
  static constexpr float kTickSeconds = 0.5f;
  static constexpr float kAfterLossSeconds = 15.0f;
  static inline GoldBallsController* instance = nullptr;

  struct CDTimer {
    float currCD = 0;  // seconds to the next star ball on that island
  };

  float basicCD = 30;
  float plusCD = 30;
  float resetCD = 7200;
  float currResetCD = 0;
  TimerTickerCustom* resetTimer = nullptr;  // wall-clock time between two reset checks
  std::vector<CDTimer> CDTimers = std::vector<CDTimer>(4);  // one per island
  bool oneActive = false;
  int id = 0;
  int adBalls = 0;   // granted by the reward button, not yet spawned
  int freeBals = 0;  // granted, spawned and not yet ended

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(resetTimer); }

  // True when a star ball may appear now; the caller then spawns exactly one and reports it
  // once.
  bool CanGold();
  void CollectBall();
  void FailBall();
  // The reward button of the star cooldown menu: two star balls with the next spawns.
  void AdReset();
  void ResetCDs();

  float& currCD() { return CDTimers[static_cast<std::size_t>(id)].currCD; }
  static std::string GoldCDKey(int world) { return std::to_string(world) + "goldCD"; }
  static std::string CurrGoldCDKey(int world) { return std::to_string(world) + "currGoldCD"; }
  static constexpr const char* kResetKey = "goldCurrResetCD";

 private:
  engine::Routine Countdown();
  void StoreCurrCD();
  void ReportCountdown();
  int World() const { return world_; }

  int world_ = 1;  // the island the keys belong to
};
