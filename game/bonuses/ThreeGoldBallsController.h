#pragma once
// ThreeGoldBallsController: the three-gold-balls event and the star reward popup.
//
// The event: a button drifts about the level screen for 20 s now and then (20 s after the
// level opens, then 45 s after each cycle); its offer's reward button starts the event, during
// which every ball on screen and every new one is a coin gold ball. On level 1 its second
// appearance is a tutorial that starts the event for free.
//
// The popup: a tapped star ball opens it with the stars of one star ball, or three times as many
// through its reward button; the first star ball a player ever collects pays the tripled
// amount with the plain claim. The machine stands still until the stars are claimed.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentLookup.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

namespace engine {
class RectTransform;
}

class ThreeGoldBallsController : public engine::Behaviour<ThreeGoldBallsController> {
 public:
  static constexpr float kClaimButtonDelaySeconds = 3.0f;
  static constexpr float kFirstWaitSeconds = 20.0f;
  static constexpr float kLaterWaitSeconds = 45.0f;
  static constexpr float kOfferSeconds = 20.0f;
  static constexpr const char* kFirstCollectedKey = "firstGoldCollected";
  static constexpr const char* kTutorKey = "goldAdTutor";
  static inline ThreeGoldBallsController* instance = nullptr;

  float duration = 10;
  bool active = false;      // the event runs: every ball turns into a coin ball
  bool buttactive = false;  // the event button is offered
  bool first = true;
  int spTime = 0;           // times the button was offered in this visit
  bool tutor = false;
  engine::Vec2 targetPos{};
  engine::GameObject* moveObj = nullptr;  // carries the button about
  engine::Vec2 abTestTransform{};         // where the button sits when it does not move
  engine::GameObject* button = nullptr;
  engine::Button* buttonB = nullptr;
  engine::GameObject* tutorFinger = nullptr;
  engine::GameObject* cdBar = nullptr;
  engine::Image* fillImg = nullptr;
  engine::Text* cdText = nullptr;
  engine::GameObject* popupMenu = nullptr;
  engine::Animator* popupAnims = nullptr;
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
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  void ShowPopUp();     // the event button
  void Activate();      // the offer's reward button (and the tutorial's tap)
  void DisablePopUp();  // the offer's close button
  void SetTargetPos();

  // Opens the star reward popup: `reward` stars plainly, `x5Reward` through the reward button.
  void EnableRewardMenu(const BigInteger& reward, const BigInteger& x5Reward);
  void Claim();
  void ClaimX5();

 private:
  void AddToOpenReward(const BigInteger& reward, const BigInteger& x5Reward);

 public:

 private:
  engine::Routine ButtonCycle();
  engine::Routine EventCountdown();
  engine::Routine HideOffer();
  void StartCycle();
  void StartEvent();
  engine::Routine ShowClaimButtonLater();
  engine::Routine HideRewardMenu();
  void Pay(const BigInteger& stars);

  engine::RoutineId cycle_{};
  engine::ComponentLookup<engine::RectTransform> moveObjRect_;  // reached every frame
};
