/*
 * Keeps a bank of boost seconds in the store and turns it into the x2Active flag that the payment
 * multiplier reads. A loop begun in Start drains the bank by the elapsed time, then derives the
 * flag, the bars and the texts from what is left. A reward only fills the bank.
 */
#include "game/bonuses/BoostsController.h"

#include "engine/store/KeyValueStore.h"
#include "game/economy/StringFormats.h"
#include "game/services/AdsController.h"
#include "game/ui/OptionalUi.h"

#include <algorithm>

using OptionalUi::Show;

void BoostsController::OnCloned(const engine::CloneMap& map) {
  map.Remap(x2Timer);
  map.Remap(x2AdButt);
  map.Remap(x2ActiveBar);
  for (auto*& text : timerTexts) map.Remap(text);
  map.Remap(xText);
  map.Remap(x3ActiveBar);
  map.Remap(singleBar);
  map.Remap(totalBar);
}

void BoostsController::Start() {
  currTimer = engine::Store().GetFloat(kBankKey, 0);
  ShowState();
  StartCoroutine(RefreshLoop());
}

engine::Routine BoostsController::RefreshLoop() {
  while (true) {
    Drain();
    ShowState();
    if (xText) xText->text = x2Active ? "x6" : "x3";
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
  }
}

void BoostsController::Drain() {
  // The first drain of a visit takes off all the time since the last one anywhere in the game.
  const float lap = x2Timer ? x2Timer->GetDeltaTimeByKey() : 0.0f;
  // A 15 second bank after a 0.5 second lap holds 14.5; after an hour away it stops at 0 instead
  // of going negative.
  currTimer = std::max(static_cast<float>(currTimer) - lap, 0.0f);
  engine::Store().SetFloat(kBankKey, static_cast<float>(currTimer));
}

void BoostsController::ShowState() {
  x2Active = currTimer > 0;
  engine::Store().SetInt(kActiveKey, x2Active ? 1 : 0);
  Show(x2ActiveBar, x2Active);
  for (engine::Text* text : timerTexts) {
    if (text) text->text = x2Active ? StringFormats::SecondsToTimeFormat(static_cast<float>(currTimer), true) : "";
  }
  ShowRewardButton();
  Show(totalBar, currTimer >= maxSeconds);
  Show(singleBar, currTimer < maxSeconds);
  Show(x3ActiveBar, true);
}

void BoostsController::ShowRewardButton() { Show(x2AdButt, currTimer < maxSeconds); }

void BoostsController::IncreaseTimer() {
  auto reward = [this] {
    // The sum is not capped at maxSeconds: with the defaults a bank of 14 becomes 19, and the
    // button stays hidden until it drains below 15.
    currTimer += plusSeconds;
    engine::Store().SetFloat(kBankKey, static_cast<float>(currTimer));
    ShowRewardButton();  // the flag and the texts follow at the next refresh
  };
  if (AdsController::instance) {
    AdsController::instance->ShowRewsrded(reward, "x2_money", this);
  } else {
    // Without an ads controller the reward is granted at once.
    reward();
  }
}
