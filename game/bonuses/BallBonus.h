#pragma once
// BallBonus: what makes a ball a gold ball: its kind, its look, and what a tap on it pays. The
// spawner sets the kind each time it takes the ball from its pool; the tap dispatcher
// (ClickRaycast) calls Click.
//
// Coin balls pay seconds of the island's income at once (30 s a Gold2P, 10 s a Gold10P, times
// the boost multiplier). A star ball opens the star reward popup with the stars one star ball
// pays, and tells the star-ball rationing it was collected. The third gold ball of a run may
// start the one-time gold-ball tutorial on the first level.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/economy/BigInteger.h"

class BallBonus : public engine::Behaviour<BallBonus> {
 public:
  enum class GoldType { Star = 0, Gold2P = 1, Gold10P = 2 };
  static constexpr int kTutorialBall = 3;
  static constexpr float kTutorialDelaySeconds = 3.0f;
  static constexpr const char* kFirstGoldKey = "firstGold";

  GoldType goldType = GoldType::Gold2P;
  engine::GameObject* starIco = nullptr;
  engine::GameObject* ballIco = nullptr;
  engine::Color goldColor{1.0f, 0.78f, 0.2f, 1};      // a star ball
  engine::Color normalColor{1.0f, 0.9f, 0.55f, 1};  // a coin ball: golden too, paler, told apart by its coin
  bool dummy = false;  // a dummy level's ball, back to that level's pool (when it lands)
  engine::GameObject* tutorFinger = nullptr;
  int myNum = 0;
  bool tutor = false;
  bool started = false;  // has been shown once
  int clicks = 0;  // taps that collected this ball

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(starIco);
    map.Remap(ballIco);
    map.Remap(tutorFinger);
  }

  void Click();
  void SetIco();
  // What a coin ball of this kind pays now: seconds of income x the boost multiplier.
  BigInteger CoinPayout() const;

 private:
  engine::Routine TutorialCheck();
  void PayCoins();
  void OfferStars();
};
