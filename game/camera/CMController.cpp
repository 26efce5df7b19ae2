/*
 * Carries out the presses of a testing panel whose input is read back from on-screen texts.
 * ReadInt, BigInteger::TryParse and ParsedColor turn the level, amount, count and colour into
 * values, and the operations then act on the wallet, the cameras, a material or the colour queue.
 * Start fills the level and test-group texts, while Update keeps the shown queue length in step
 * with the queue.
 */
#include "game/camera/CMController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ColorText.h"
#include "game/economy/BigInteger.h"
#include "game/economy/MoneyController.h"
#include "game/machine/LevelController.h"
#include "game/services/ABTestingController.h"
#include "game/services/AdsController.h"
#include "game/services/TreckEventsController.h"

#include <algorithm>
#include <string>

namespace {
void Toggle(engine::GameObject* object) {
  if (object) object->SetActive(!object->activeSelf());
}

// Succeeds only when the whole text is a number. Empty or overflowing text makes stoi throw, while
// "12a" returns false with 12 already in out, so callers must not rely on out after a failure.
bool ReadInt(const engine::Text* text, int& out) {
  if (!text) return false;
  try {
    std::size_t used = 0;
    out = std::stoi(text->text, &used);
    return used == text->text.size();
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

void CMController::OnCloned(const engine::CloneMap& map) {
  // The loop runs over the addresses of the members, so Remap changes the fields themselves and
  // not copies of the pointers.
  for (engine::Text** text : {&lvlText, &moneyText, &colorText, &colorQueueText, &colorsQueueNumText, &abTestDebugText}) {
    map.Remap(*text);
  }
  for (auto*& object : uis) map.Remap(object);
  map.Remap(cam);
  map.Remap(ball);
  map.Remap(cam3rdP);
  map.Remap(mainCam);
  map.Remap(topCam);
}

void CMController::Start() {
  colorsQueue.clear();
  if (lvlText && LevelController::instance) lvlText->text = std::to_string(LevelController::instance->lvl);
  ShowAbValues();
}

void CMController::Update() {
  // The text is rewritten only when the length changes; shownQueue_ starts at the largest size_t,
  // so even an empty queue is shown as 0 on the first pass.
  if (!colorQueueText || colorsQueue.size() == shownQueue_) return;
  shownQueue_ = colorsQueue.size();
  colorQueueText->text = std::to_string(shownQueue_);
}

void CMController::ShowAbValues() {
  const ABTestingController* ab = ABTestingController::instance;
  if (!abTestDebugText || !ab) return;
  abTestDebugText->text = "Segment = " + ab->segment + "\nisland_price = " + ab->island_price +
                          "\nis_map_to_show = " + (ab->is_map_to_show ? "True" : "False") +
                          "\ninterstitial_timeout = " + std::to_string(ab->interstitial_timeout);
}

void CMController::EnableDisableBallCam() {
  Toggle(ball);
  Toggle(cam3rdP);
  // Only the main camera is drawn: it steps aside while the ball's camera is on.
  if (cam && cam3rdP) cam->SetEnabled(!cam3rdP->activeSelf());
}

void CMController::ChangeLvl(bool add) {
  int level = 1;
  if (!ReadInt(lvlText, level)) level = 1;
  const int count = LevelController::instance ? std::max(1, LevelController::instance->levelsCount) : 1;
  // Steps stop at both ends: with 5 levels, adding at 5 stays at 5 and subtracting at 1 stays at
  // 1. A count of at least 1 keeps the clamp's bounds in order.
  lvlText->text = std::to_string(std::clamp(level + (add ? 1 : -1), 1, count));
}

void CMController::SwitchLevel() {
  // Reads the chosen level and stops there: the jump itself was never part of the menu.
  int level = 0;
  if (!ReadInt(lvlText, level)) engine::log::Error("developer menu: the level is not a number");
}

void CMController::ChengeMoney(bool add) {
  BigInteger amount;
  MoneyController* wallet = MoneyController::instance;
  if (!moneyText || !BigInteger::TryParse(moneyText->text, amount) || amount < BigInteger(0)) {
    engine::log::Error("developer menu: the amount is not a whole, non-negative number; the wallet is unchanged");
    return;
  }
  if (!wallet) return;
  if (add) {
    wallet->AddMoney(amount);
  } else {
    // Never below zero: a negative balance would be saved and shown as such.
    wallet->WithdrawMoney(std::min(amount, wallet->money));
  }
}

void CMController::AddInfMoney() {
  // A number of 330 nines is beyond the range of a double, so it has to be built from text.
  if (MoneyController::instance) MoneyController::instance->AddMoney(BigInteger::Parse(std::string(330, '9')));
}

void CMController::TriggerUI() {
  if (uis.empty() || !uis.front()) return;
  // The first object decides for the whole list, so objects that had fallen out of step end up in
  // the same state.
  const bool show = !uis.front()->activeSelf();
  for (engine::GameObject* object : uis) {
    if (object) object->SetActive(show);
  }
}

// Writes out only on success; the '#' is added here because the text holds the bare digits.
bool CMController::ParsedColor(engine::Color& out) const {
  const auto color = colorText ? engine::ParseColor("#" + colorText->text) : std::nullopt;
  if (!color) {
    engine::log::Error("developer menu: the colour is not RRGGBB");
    return false;
  }
  out = *color;
  return true;
}

void CMController::ApplyColor() {
  engine::Color color;
  if (cam && ParsedColor(color)) cam->backgroundColor = color;
}

void CMController::AddColorsToQueue() {
  engine::Color color;
  int times = 0;
  if (!ParsedColor(color)) return;
  if (!ReadInt(colorsQueueNumText, times) || times < 0) {
    engine::log::Error("developer menu: the colour count is not a whole number");
    return;
  }
  // A count of 0 is accepted and queues nothing.
  for (int i = 0; i < times; ++i) colorsQueue.push(color);
}

void CMController::ApplyDummyColor() {
  engine::Color color;
  if (dummyMaterial && ParsedColor(color)) dummyMaterial->color = color;
}

void CMController::TriggreRV() {
  if (AdsController::instance) AdsController::instance->CMRV();
}

void CMController::TriggerTopCam() {
  // Each camera flips its own state, so the two alternate only if one starts on and the other off.
  Toggle(mainCam);
  Toggle(topCam);
}

void CMController::TestEvent() {
  if (TreckEventsController::instance) TreckEventsController::instance->TreckTestEventAttribution();
}
