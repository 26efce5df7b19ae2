/*
 * Runs each reward inside its request and keeps the latest one for a repeat, along with the game
 * object that asked. A guard component on that object reports its destruction to OwnerGone, which
 * drops the kept reward. A reward without an owner stays until the next request replaces it.
 */
#include "game/services/AdsController.h"

#include "engine/core/KeptInstance.h"
#include "engine/core/Log.h"
#include "game/services/RewardOwnerGuard.h"

void AdsController::Awake() { engine::KeepOnlyInstance(instance, *this); }

void AdsController::OnDestroy() { engine::ForgetInstance(instance, *this); }

void AdsController::ShowRewsrded(std::function<void()> action, std::string_view /*placement*/,
                                 engine::Component* owner) {
  rewardAction = action;
  rewardOwner_ = owner ? &owner->gameObject() : nullptr;
  // One guard per object is enough, however many requests it makes.
  if (owner && !owner->GetComponent<RewardOwnerGuard>()) owner->gameObject().AddComponent<RewardOwnerGuard>();
  // Runs the call's own copy: a reward that makes another request replaces rewardAction while
  // this one is still running.
  if (action) action();
}

void AdsController::AnswerAgain() {
  if (!rewardAction) return;
  auto action = rewardAction;
  action();
}

void AdsController::OwnerGone(const engine::GameObject& owner) {
  // An object whose request has since been replaced must not drop the newer reward.
  if (rewardOwner_ != &owner) return;
  rewardOwner_ = nullptr;
  rewardAction = nullptr;
}

void RewardOwnerGuard::OnDestroy() {
  if (AdsController::instance) AdsController::instance->OwnerGone(gameObject());
}

void AdsController::CMRV() {
  ++cmrvRequests;
  engine::log::Info("ads: rewarded request from the developer menu (no placement, no reward)");
}
