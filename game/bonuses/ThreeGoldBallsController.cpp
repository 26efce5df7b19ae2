#include "game/bonuses/ThreeGoldBallsController.h"

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/balls/FlyCoinController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/services/ABTestingController.h"
#include "game/services/AdsController.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/Drift.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"
#include "game/ui/TutorController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using OptionalUi::SetText;
using OptionalUi::Show;

// Sprite currID + 4 of the text's sheet is the current currency's star; x 100 makes the
// formatter, which counts money in hundredths, show the plain star count.
std::string StarsText(const BigInteger& stars) {
  const int currency = StarsBarControlle::instance ? StarsBarControlle::instance->currID : 0;
  return "<sprite=" + std::to_string(currency + 4) + " tint=1>" + StringFormats::FormatBigInt(stars * 100, 3);
}
}  // namespace

namespace {
float Toward(float value, float target, float step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}
void ScaleToward(engine::GameObject* object, float target, float step) {
  if (!object) return;
  const engine::Vec3 scale = object->transform().localScale;
  object->transform().localScale = {Toward(scale.x, target, step), Toward(scale.y, target, step), Toward(scale.z, target, step)};
}
void Track(std::string_view name, bool start) {
  if (TreckEventsController::instance) TreckEventsController::instance->TreckTutor(name, start);
}
}  // namespace

// ---------------------------------------------------------------- the event

void ThreeGoldBallsController::Start() {
  Show(tutorFinger, false);
  if (ABTestingController::GoldenBallsMechanics() == 2) {
    Show(moveObj, false);  // this player never sees the event
    return;
  }
  StartCycle();
}

void ThreeGoldBallsController::StartCycle() { cycle_ = StartCoroutine(ButtonCycle()); }

engine::Routine ThreeGoldBallsController::ButtonCycle() {
  co_await engine::WaitForSecondsRealtime(first ? kFirstWaitSeconds : kLaterWaitSeconds);
  first = false;
  while (FlyCoinController::IsActive()) co_await engine::WaitForSecondsRealtime(1.0f);  // one offer at a time
  buttactive = true;
  ++spTime;
  const bool firstLevel = CrossSceneData::Current().lvl == 1;
  if (firstLevel && spTime >= 2 && engine::Store().GetInt(kTutorKey, 0) == 0 && !TutorController::onTutor) {
    // The tutorial: the machine waits until the player taps the button.
    tutor = true;
    Show(tutorFinger, true);
    TutorController::Begin("gold event");
    if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->StopSpeed();
    Track("gold_balls_button", true);
    co_await engine::WaitWhile{[this] { return tutor; }};
  } else {
    co_await engine::WaitForSecondsRealtime(kOfferSeconds);
  }
  buttactive = false;
  cycle_ = {};
  if (!active) StartCycle();  // an event that began meanwhile starts the next cycle itself
}

void ThreeGoldBallsController::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (moveObj && !TutorController::onTutor) {
    if (auto* rect = moveObjRect_.In(moveObj)) Drift::Step(*rect, targetPos, abTestTransform, dt);
  }
  if (buttonB) buttonB->interactable = buttactive;
  ScaleToward(button, buttactive ? 1.0f : 0.0f, 2.0f * dt);
  ScaleToward(cdBar, active ? 1.0f : 0.0f, 3.0f * dt);
}

void ThreeGoldBallsController::SetTargetPos() { targetPos = Drift::NewTarget(); }

void ThreeGoldBallsController::ShowPopUp() {
  if (tutor) {
    Activate();
    return;
  }
  Show(popupMenu, true);  // over everything, without waiting in the queue
}

void ThreeGoldBallsController::Activate() {
  if (tutor) {
    tutor = false;
    if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->ResumeSpeed();
    Show(tutorFinger, false);
    TutorController::onTutor = false;
    StartEvent();
    Track("gold_balls_button", false);
  } else if (AdsController::instance) {
    AdsController::instance->ShowRewsrded([this] { StartEvent(); }, "3_gold_balls", this);
  } else {
    StartEvent();
  }
  engine::Store().SetInt(kTutorKey, 1);
}

void ThreeGoldBallsController::StartEvent() {
  if (active) return;  // one event at a time, so one cycle at a time
  active = true;
  buttactive = false;
  Show(popupMenu, false);
  if (cycle_) StopCoroutine(cycle_);
  cycle_ = {};
  if (BallsSpawner::instance) {
    // A copy: each ball that turns gold leaves the spawner's list.
    const std::vector<Ball*> balls = BallsSpawner::instance->activeBalls;
    for (Ball* ball : balls) ball->TryToGold();
  }
  StartCoroutine(EventCountdown());
}

engine::Routine ThreeGoldBallsController::EventCountdown() {
  co_await engine::WaitForSecondsRealtime(0.2f);
  Show(cdBar, true);
  float left = duration;
  while (left > 0) {
    const float dt = engine::Time::unscaledDeltaTime();
    // A long frame (the game was away) or a tutorial does not eat the event.
    if (dt < 1.0f && !TutorController::onTutor) left -= dt;
    if (fillImg) fillImg->SetFillAmount(duration > 0 ? std::max(left, 0.0f) / duration : 0.0f);
    SetText(cdText, std::to_string(static_cast<int>(std::max(left, 0.0f))));
    co_await engine::NextFrame();
  }
  active = false;
  StartCycle();
}

void ThreeGoldBallsController::DisablePopUp() { StartCoroutine(HideOffer()); }

engine::Routine ThreeGoldBallsController::HideOffer() {
  co_await PopupHiding::PlayHide(popupAnims);
  Show(popupMenu, false);
}

// ---------------------------------------------------------------- the star reward popup

void ThreeGoldBallsController::OnCloned(const engine::CloneMap& map) {
  map.Remap(moveObj);
  map.Remap(button);
  map.Remap(buttonB);
  map.Remap(tutorFinger);
  map.Remap(cdBar);
  map.Remap(fillImg);
  map.Remap(cdText);
  map.Remap(popupMenu);
  map.Remap(popupAnims);
  map.Remap(collectMenu);
  map.Remap(claimAnims);
  map.Remap(rewardText);
  map.Remap(rewardX5Text);
  map.Remap(rewardFirstText);
  map.Remap(claimRewardButtob);
  map.Remap(simpleBar);
  map.Remap(firstBar);
}

void ThreeGoldBallsController::EnableRewardMenu(const BigInteger& reward, const BigInteger& x5Reward) {
  if (canClaim && collectMenu && MenusQueueController::IsOpenOrQueued(*collectMenu)) {
    AddToOpenReward(reward, x5Reward);
    return;
  }
  canClaim = true;
  SetText(rewardText, StarsText(reward));
  SetText(rewardX5Text, StarsText(x5Reward));
  if (rewardX5Text) SetText(rewardFirstText, rewardX5Text->text);
  if (collectMenu && MenusQueueController::instance) MenusQueueController::instance->AddMenu(*collectMenu);
  Show(claimRewardButtob, false);
  if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->StopSpeed();
  Show(simpleBar, false);
  Show(firstBar, false);
  if (engine::Store().GetInt(kFirstCollectedKey, 0) == 1) {
    rewardValue = reward;
    Show(simpleBar, true);
    StartCoroutine(ShowClaimButtonLater());
  } else {
    // The first star ball of a player pays the tripled amount with the plain claim.
    engine::Store().SetInt(kFirstCollectedKey, 1);
    rewardValue = x5Reward;
    Show(firstBar, true);
  }
  x5RewardValue = x5Reward;
}

// A second star ball reached before the first was claimed joins the popup already showing: one
// claim pays both, and the popup keeps its single close.
void ThreeGoldBallsController::AddToOpenReward(const BigInteger& reward, const BigInteger& x5Reward) {
  const bool firstBall = firstBar && firstBar->activeSelf();
  rewardValue += firstBall ? x5Reward : reward;
  x5RewardValue += x5Reward;
  SetText(rewardText, StarsText(rewardValue));
  SetText(rewardX5Text, StarsText(x5RewardValue));
  if (rewardX5Text) SetText(rewardFirstText, rewardX5Text->text);
}

engine::Routine ThreeGoldBallsController::ShowClaimButtonLater() {
  if (collectMenu) co_await engine::WaitUntil{[this] { return collectMenu->activeInHierarchy(); }};
  // The reward button is seen alone first; the plain claim comes after a moment.
  co_await engine::WaitForSecondsRealtime(kClaimButtonDelaySeconds);
  Show(claimRewardButtob, true);
}

void ThreeGoldBallsController::Claim() {
  if (!canClaim) return;
  Pay(rewardValue);
}

void ThreeGoldBallsController::ClaimX5() {
  if (!canClaim) return;
  auto reward = [this] {
    if (!canClaim) return;  // granted once, even if the request answers twice
    Pay(x5RewardValue);
  };
  if (AdsController::instance) {
    AdsController::instance->ShowRewsrded(reward, "gold_ball", this);
  } else {
    reward();
  }
}

void ThreeGoldBallsController::Pay(const BigInteger& stars) {
  canClaim = false;
  if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->ResumeSpeed();
  StartCoroutine(HideRewardMenu());
  if (StarsBarControlle::instance) StarsBarControlle::instance->AddStar(stars);
}

engine::Routine ThreeGoldBallsController::HideRewardMenu() {
  co_await PopupHiding::PlayHide(claimAnims);
  Show(collectMenu, false);
}
