/*
 * Runs the star cooldown popup and the state of its reward button. Start picks the panel of the
 * current currency and the timer of the current island, then a loop polls that timer and switches
 * the button between waiting and available. The two countdown texts are pushed in through
 * SetCurrCDTimer and SetResetCDText, which drop the value while isEnabled is off.
 */
#include "game/bonuses/StarsCDMenuController.h"

#include "game/economy/CrossSceneData.h"
#include "game/economy/CurrentCurrencyId.h"
#include "game/economy/StringFormats.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

#include <algorithm>

using OptionalUi::SetText;
using OptionalUi::Show;

void StarsCDMenuController::OnCloned(const engine::CloneMap& map) {
  map.Remap(menu);
  map.Remap(menuAnims);
  map.Remap(upgradeBarsTransform);
  map.Remap(currCDTimerText);
  map.Remap(resetCDText);
  for (auto*& t : twoBallsTimers) map.Remap(t);
  map.Remap(button);
  map.Remap(buttonAnims);
  map.Remap(timerObj);
  map.Remap(active);
}

void StarsCDMenuController::Start() {
  if (upgradeBarsTransform) {
    const int currency = CurrentCurrencyId();
    const auto& panels = upgradeBarsTransform->children();
    for (std::size_t i = 0; i < panels.size(); ++i) panels[i]->gameObject().SetActive(static_cast<int>(i) == currency);
  }
  const int world = CrossSceneData::Current().world;
  for (std::size_t i = 0; i < twoBallsTimers.size(); ++i) {
    if (!twoBallsTimers[i]) continue;
    // Slot i belongs to island i + 1, so island 2 runs the timer in slot 1 and the others are
    // switched off.
    const bool current = static_cast<int>(i) + 1 == world;
    twoBallsTimers[i]->SetEnabled(current);
    // Its countdown text with it.
    if (twoBallsTimers[i]->timerText) twoBallsTimers[i]->timerText->gameObject().SetActive(current);
  }
  StartCoroutine(CheckLoop());
}

timer* StarsCDMenuController::IslandTimer() const {
  const int world = CrossSceneData::Current().world;
  if (world < 1 || world > static_cast<int>(twoBallsTimers.size())) return nullptr;
  return twoBallsTimers[static_cast<std::size_t>(world - 1)];
}

engine::Routine StarsCDMenuController::CheckLoop() {
  co_await engine::WaitForSecondsRealtime(kFirstCheckSeconds);
  while (true) {
    CheckAvailability();
    co_await engine::WaitForSecondsRealtime(kCheckSeconds);
  }
}

void StarsCDMenuController::CheckAvailability() {
  const timer* cooldown = IslandTimer();
  // An island without a timer has no cooldown to wait for, so the button is available there.
  const bool available = !cooldown || cooldown->complete();
  if (!available) {
    lastActive = false;
    if (buttonAnims) buttonAnims->SetTrigger("Disabled");
  } else if (!lastActive) {
    // lastActive makes the Normal trigger fire once per return to availability instead of on every
    // check; Disabled is set again at each check during the cooldown.
    lastActive = true;
    if (buttonAnims) buttonAnims->SetTrigger("Normal");
  }
  Show(timerObj, !available);
  Show(active, available);
  if (button) button->interactable = available;
}

void StarsCDMenuController::EnableMenu() {
  if (!menu || !MenusQueueController::instance || !MenusQueueController::ShowOnce(*menu)) return;
  isEnabled = true;
  menuActive = true;
}

void StarsCDMenuController::DisableMenu() {
  if (!menuActive) return;
  menuActive = false;
  StartCoroutine(Hide());
}

engine::Routine StarsCDMenuController::Hide() {
  co_await PopupHiding::PlayHide(menuAnims);
  Show(menu, false);
  // isEnabled outlasts menuActive by the length of the hide animation, so the countdown texts keep
  // updating while the panel is still on screen.
  isEnabled = false;
}

void StarsCDMenuController::ResetTimer() {
  if (timer* cooldown = IslandTimer()) cooldown->ResetTimer();
}

void StarsCDMenuController::SetCurrCDTimer(float seconds) {
  if (!isEnabled) return;
  const bool english = !StringFormats::useChineseSuffixes;
  // Negative values land here too, since the countdown runs on below zero until a star ball is
  // taken.
  if (seconds < 1) {
    // The cooldown is over: the next ball released is the star ball, so a count of "0 sec" would lie.
    SetText(currCDTimerText, english ? "now" : "马上");
  } else if (seconds < 60) {
    // The cast drops the fraction: 59.5 shows as 59, and 60 already takes the other format.
    SetText(currCDTimerText, std::to_string(std::max(static_cast<int>(seconds), 0)) + (english ? " sec" : "秒"));
  } else {
    SetText(currCDTimerText, StringFormats::SecondsToTimeFormat(seconds, false));
  }
}

void StarsCDMenuController::SetResetCDText(float seconds) {
  if (!isEnabled) return;
  SetText(resetCDText, StringFormats::SecondsToTimeFormat(std::max(seconds, 0.0f), true));
}
