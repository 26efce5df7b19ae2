/*
 * Runs a repeating offer. A coroutine raises and lowers `active`, LateUpdate turns that flag into
 * the coin's scale, and ShowPopup opens an offer that ends in Collect or Exit. The sum is fixed in
 * `rev` when the offer opens, so the popup shows the amount that will be paid. `offerOpen` guards
 * the offer and `canCollect` the result popup, each against acting twice.
 */
#include "game/balls/FlyCoinController.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/CurrentCurrencyId.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/services/AdsController.h"
#include "game/ui/CoinFlights.h"
#include "game/ui/Drift.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"
#include "game/ui/TutorController.h"

#include <algorithm>

using OptionalUi::SetText;
using OptionalUi::Show;

namespace {
std::string CoinsText(const BigInteger& amount) {
  return "<sprite=" + std::to_string(CurrentCurrencyId()) + " tint=1>" + StringFormats::FormatBigInt(amount, 3);
}
}  // namespace

void FlyCoinController::OnCloned(const engine::CloneMap& map) {
  map.Remap(coinButt);
  map.Remap(coinButton);
  map.Remap(popupMenu);
  map.Remap(popupAnims);
  map.Remap(collectText);
  map.Remap(exitButt);
  map.Remap(revMenu);
  map.Remap(revMenuAnims);
  map.Remap(revText);
  map.Remap(coinsRain);
}

void FlyCoinController::Start() {
  // `active` starts false, so without this the coin would be seen shrinking from its layout size.
  if (coinButt) coinButt->transform().localScale = {0, 0, 0};
  RestartCycle();
}

void FlyCoinController::RestartCycle() {
  // Two loops at once would both write `active`. Stopping one while the coin is out leaves the
  // flag set, so Collect and Exit clear it themselves.
  if (cycle_) StopCoroutine(cycle_);
  cycle_ = StartCoroutine(Cycle());
}

engine::Routine FlyCoinController::Cycle() {
  // After a restart the coin comes out in 20 + 45 = 65 s at the earliest; later rounds wait only
  // the 45 s.
  co_await engine::WaitForSecondsRealtime(kFirstWaitSeconds);
  co_await engine::WaitForSecondsRealtime(kWaitSeconds);
  while (true) {
    // Never beside the gold-event button, nor during a tutorial.
    while ((ThreeGoldBallsController::instance && ThreeGoldBallsController::instance->buttactive) || TutorController::onTutor) {
      // Checked again each real second, but only before the coin comes out; one already out is not
      // called back.
      co_await engine::WaitForSecondsRealtime(1.0f);
    }
    active = true;
    co_await engine::WaitForSecondsRealtime(kOutSeconds);
    active = false;
    co_await engine::WaitForSecondsRealtime(kWaitSeconds);
  }
}

void FlyCoinController::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (!coinButt) return;
  if (!TutorController::onTutor) {
    if (auto* rect = coinButtRect_.In(coinButt)) Drift::Step(*rect, targetPos, abTestTransform, dt);
  }
  const float now = coinButt->transform().localScale.value().x;
  // Two units of scale per real second, so a full change takes half a second. The clamp stops it
  // at the target: 0.99 + 0.03 gives 1, not 1.02.
  const float target = active ? 1.0f : 0.0f, step = 2.0f * dt;
  const float s = now < target ? std::min(now + step, target) : std::max(now - step, target);
  coinButt->transform().localScale = {s, s, s};
}

void FlyCoinController::SetTargetPos() { targetPos = Drift::NewTarget(); }

void FlyCoinController::ShowPopup() {
  // When ShowOnce refuses, `offerOpen` stays false, so a later tap can try again.
  if (offerOpen || !popupMenu || !MenusQueueController::ShowOnce(*popupMenu)) return;
  offerOpen = true;
  Show(exitButt, false);
  StartCoroutine(ShowExitLater());
  rev = OnlineRevenueController::instance ? OnlineRevenueController::instance->totalRevenue : BigInteger(0);
  rev *= 20;  // a minute of income
  // With `totalRevenue` at 9, a minute is 180 and the offer 1800, before the boost multiplier.
  rev *= 10;
  rev *= BoostsAndPrestigeController::GetMuls();
  SetText(collectText, CoinsText(rev));
}

engine::Routine FlyCoinController::ShowExitLater() {
  if (!popupMenu) co_return;
  // The popup may still be queued, so the exit button's delay counts from its appearance, not from
  // the tap.
  co_await engine::WaitUntil{[this] { return popupMenu->activeInHierarchy(); }};
  co_await engine::WaitForSecondsRealtime(kExitButtonDelaySeconds);
  Show(exitButt, true);
}

void FlyCoinController::Collect() {
  if (!offerOpen) return;
  // An answer that comes after Exit finds `offerOpen` cleared and pays nothing.
  auto reward = [this] {
    if (!offerOpen) return;  // paid once, even if the request answers twice
    offerOpen = false;
    RestartCycle();
    active = false;
    Show(popupMenu, false);
    if (MoneyController::instance) MoneyController::instance->AddMoney(rev, MoneySource::FlyingCoin);
    EnableRevMenu(rev);
  };
  if (AdsController::instance) {
    AdsController::instance->ShowRewsrded(reward, "free_coins", this);
  } else {
    reward();
  }
}

void FlyCoinController::EnableRevMenu(const BigInteger& amount) {
  // Arms DisableMenu for one close; the money has to be added by the caller.
  canCollect = true;
  SetText(revText, CoinsText(amount));
  if (revMenu && MenusQueueController::instance) MenusQueueController::instance->AddMenu(*revMenu);
}

void FlyCoinController::DisableMenu() {
  if (!canCollect) return;
  canCollect = false;
  if (coinsRain) coinsRain->Play();
  if (CoinFlights::instance) CoinFlights::instance->Fly();
  StartCoroutine(HideResult());
}

engine::Routine FlyCoinController::HideResult() {
  // The menu goes off only after its animation, which would otherwise be cut short.
  co_await PopupHiding::PlayHide(revMenuAnims);
  Show(revMenu, false);
}

void FlyCoinController::Exit() {
  offerOpen = false;
  RestartCycle();
  active = false;
  StartCoroutine(HideOffer());
}

engine::Routine FlyCoinController::HideOffer() {
  co_await PopupHiding::PlayHide(popupAnims);
  Show(popupMenu, false);
}
