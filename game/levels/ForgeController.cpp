/*
 * Turns the stock of ore into money in cycles. Update advances the progress shared with ForgeCycle
 * and calls PayOut when a cycle ends; AddOre refills the stock. Both save the stock at once and
 * redraw the status, which StatusLoop also refreshes on its own.
 */
#include "game/levels/ForgeController.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/levels/Forge.h"
#include "game/levels/ForgeCycle.h"

#include <algorithm>

namespace {
// The ore icons of the four currencies follow the gem in the text icons' sheet.
constexpr int kOreIconBase = 9;
}  // namespace

void ForgeController::Start() {
  const std::string& island = CrossSceneData::Current().worldName;
  key_ = CapacityKey(island);
  // The pointer leads into the world's module, so writing through it keeps the progress when this
  // object is replaced.
  progress_ = &gameObject().world().GetModule<ForgeCycle>().For(island);
  const std::string stored = engine::Store().GetString(key_, "0");
  if (!BigInteger::TryParse(stored, currCapacity) || currCapacity.Sign() < 0) {
    // A broken stock is not the player's money: it only limits future pay-outs.
    engine::log::Error(key_ + " holds \"" + stored + "\", not a stock of ore; the forge starts empty");
    currCapacity = BigInteger();
  }
  const int currency = StarsBarControlle::CurrentId();
  // A currency without an entry in the list leaves the image's own sprite in place.
  if (fillImg && currency >= 0 && currency < static_cast<int>(fillSprites.size())) {
    fillImg->sprite = fillSprites[static_cast<std::size_t>(currency)];
  }
  SetStatus();
  StartCoroutine(StatusLoop());
}

engine::Routine ForgeController::StatusLoop() {
  // Forge::Start sets the income figure and may run after this Start, so the status is drawn again
  // one frame later.
  co_await engine::NextFrame{};
  while (true) {
    SetStatus();
    co_await engine::WaitForSecondsRealtime(kStatusRefreshSeconds);
  }
}

void ForgeController::Update() {
  // Also guards the division below against a cycle length of zero.
  if (iterationSeconds <= 0 || !progress_) return;
  float& progress = *progress_;
  progress += engine::Time::deltaTime() / iterationSeconds;
  if (progress >= 1) {
    PayOut();
    // Subtracting 1 instead of resetting carries the excess over: 0.98 + 0.05 pays out and goes on
    // from 0.03.
    progress -= 1;
  }
  if (fillImg) fillImg->SetFillAmount(progress);
}

// The result refers to a member that the next call overwrites; copy it to keep it. Without a forge
// it is 0, so cycles pay nothing and the stock stays.
const BigInteger& ForgeController::CycleCapacity() {
  if (Forge::instance) {
    cycleCapacity_ = Forge::instance->currCapacity;
  } else {
    cycleCapacity_ = 0;
  }
  cycleCapacity_ *= BoostsAndPrestigeController::GetMuls();
  return cycleCapacity_;
}

void ForgeController::PayOut() {
  const BigInteger& cycle = CycleCapacity();
  // Pays the smaller of the two: with a limit of 500, a stock of 300 is emptied, while one of 800
  // pays 500 and keeps 300.
  amount_ = currCapacity < cycle ? currCapacity : cycle;
  currCapacity -= amount_;
  if (amount_.Sign() > 0) {
    if (MoneyController::instance) MoneyController::instance->AddMoney(amount_, MoneySource::Forge);
    if (UIDropMoneySpawner::instance) UIDropMoneySpawner::instance->SpawnNew(StringFormats::FormatBigInt(amount_, 3), false);
  }
  Save();
  SetStatus();
}

void ForgeController::AddOre(const BigInteger& value) {
  // Zero and negative amounts are ignored, so this cannot shrink the stock.
  if (value.Sign() <= 0) return;
  currCapacity += value;
  Save();
  SetStatus();
}

void ForgeController::Save() {
  if (key_.empty()) return;  // not started: nothing loaded, so nothing to overwrite
  currCapacity.WriteTo(scratch_);
  engine::Store().SetString(key_, scratch_);
}

void ForgeController::SetStatus() {
  if (!statusText) return;
  status_.clear();
  // Currency 2, for example, gives icon 2 + 9 = 11.
  status_.append("<sprite=").append(std::to_string(StarsBarControlle::CurrentId() + kOreIconBase)).append(">");
  status_.append(StringFormats::FormatBigInt(currCapacity, 3)).append("/");
  status_.append(StringFormats::FormatBigInt(CycleCapacity(), 3));
  statusText->text.assign(status_);
}
