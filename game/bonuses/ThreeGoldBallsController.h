#pragma once
// ThreeGoldBallsController: the star reward popup, and the flag of the timed event that turns
// every ball gold.
//
// A tapped star ball opens the popup with the stars of one star ball, or three times as many
// through its reward button; the first star ball a player ever collects pays the tripled
// amount with the plain claim. The machine stands still until the stars are claimed.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

class ThreeGoldBallsController : public engine::Behaviour<ThreeGoldBallsController> {
 public:
  static constexpr float kClaimButtonDelaySeconds = 3.0f;
  static constexpr const char* kFirstCollectedKey = "firstGoldCollected";
  static inline ThreeGoldBallsController* instance = nullptr;

  bool active = false;      // the event runs: every ball turns into a coin ball
  bool buttactive = false;  // the event button is offered
  bool canClaim = true;
  BigInteger rewardValue, x5RewardValue;
  engine::GameObject* collectMenu = nullptr;
  engine::Animator* claimAnims = nullptr;
  engine::Text* rewardText = nullptr;
  engine::Text* rewardX5Text = nullptr;
  engine::Text* rewardFirstText = nullptr;
  engine::GameObject* claimRewardButtob = nullptr;
  engine::GameObject* simpleBar = nullptr;
  engine::GameObject* firstBar = nullptr;

  static bool IsActive() { return instance && instance->active; }
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  // Opens the star reward popup: `reward` stars plainly, `x5Reward` through the reward button.
  void EnableRewardMenu(const BigInteger& reward, const BigInteger& x5Reward);
  void Claim();
  void ClaimX5();

 private:
  engine::Routine ShowClaimButtonLater();
  engine::Routine HideRewardMenu();
  void Pay(const BigInteger& stars);
};
