#include "game/bonuses/ThreeGoldBallsController.h"

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/services/AdsController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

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

void ThreeGoldBallsController::OnCloned(const engine::CloneMap& map) {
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
    AdsController::instance->ShowRewsrded(reward, "gold_ball");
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
