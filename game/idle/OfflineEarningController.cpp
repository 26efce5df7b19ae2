#include "game/idle/OfflineEarningController.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Routine.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/idle/TimeTicker.h"
#include "game/machine/LevelController.h"
#include "game/services/AdsController.h"
#include "game/ui/CoinFlights.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

#include <algorithm>
#include <cmath>

namespace {
using OptionalUi::SetText;
}  // namespace

std::string OfflineEarningController::PassiveKey(int world) { return std::to_string(world) + "passive"; }

const BigInteger& OfflineEarningController::TotalRevenue() {
  static const BigInteger none(0);
  return OnlineRevenueController::instance ? OnlineRevenueController::instance->totalRevenue : none;
}

void OfflineEarningController::Start() { StartCoroutine(Begin()); }

engine::Routine OfflineEarningController::Begin() {
  // The ticker measures the time away in its own Start, which comes first (it sits before this
  // controller); the income it is paid from is known once the island's table is built.
  const OnlineRevenueController* online = OnlineRevenueController::instance;
  if (online && !online->tableBuilt()) co_await engine::WaitUntil{[online] { return online->tableBuilt(); }};
  SetOfflineEarningPerMinuteText();
  UpdateOfflineEarnings();
  started = true;
  co_await engine::NextFrame();
  while (true) {
    SetOfflineEarningPerMinuteText();
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
  }
}

void OfflineEarningController::OnApplicationFocus(bool focused) {
  if (!started) return;
  TimeTicker* ticker = TimeTicker::instance;
  if (focused) {
    // A focus gain that follows no loss (some systems report one as the game starts) is no
    // return: the player never left, and the stamp keeps following the play.
    if (!lostFocus) return;
    if (ticker) {
      ticker->StartUpdate();
      ticker->UpdateDeltaTime();
    }
    UpdateOfflineEarnings();
    lostFocus = false;
    return;
  }
  lostFocus = true;
  if (ticker) ticker->StopUpdate();
}

// Whole minutes, as the payment counts them; the payment stops at its cap, the player's
// absence does not.
std::string OfflineEarningController::AwayFor(double seconds) {
  const auto minutes = static_cast<long long>(seconds / 60);
  const long long hours = minutes / 60, rest = minutes % 60;
  if (StringFormats::useChineseSuffixes) {
    return "离开了 " + (hours > 0 ? std::to_string(hours) + " 小时 " : std::string()) + std::to_string(rest) + " 分钟";
  }
  return "Away for " + (hours > 0 ? std::to_string(hours) + " h " : std::string()) + std::to_string(rest) + " min";
}

void OfflineEarningController::UpdateOfflineEarnings() {
  if (updating) return;
  updating = true;
  const double away = TimeTicker::instance ? TimeTicker::instance->deltaTime : 0.0;
  const double minutes = std::min(away / 60.0, kMaxMinutes);
  const BigInteger perMinute = TotalRevenue() * 20;
  const int p = PassivePercent();
  engine::Store().SetString(PassiveKey(CrossSceneData::Current().world), (perMinute * p / 100).ToString());
  if (minutes < 1) {
    updating = false;
    return;
  }
  // Multiplied in this order and divided last, so nothing is lost before the share is taken.
  rev = perMinute * BoostsAndPrestigeController::GetMuls() * static_cast<int64_t>(std::floor(minutes)) * p / 100;
  const int level = LevelController::instance ? LevelController::instance->lvl : CrossSceneData::Current().lvl;
  SetText(lvlText, std::to_string(level));
  SetText(awayText, AwayFor(away));
  const int coin = StarsBarControlle::instance ? StarsBarControlle::instance->currID : 0;
  const std::string icon = "<sprite=" + std::to_string(coin) + " tint=1>";
  SetText(earningsText, icon + StringFormats::FormatBigInt(rev, 3));
  SetText(x2EarningsText, icon + StringFormats::FormatBigInt(rev * 3, 3));
  if (exitButt) exitButt->SetActive(false);
  StartCoroutine(ShowPopup());
}

engine::Routine OfflineEarningController::ShowPopup() {
  co_await engine::WaitForSecondsRealtime(kPopupDelaySeconds);
  if (offlineMenu && MenusQueueController::instance) MenusQueueController::instance->AddMenu(*offlineMenu);
  canCollect = true;
  if (!offlineMenu) co_return;
  co_await engine::WaitUntil{[this] { return offlineMenu->activeInHierarchy(); }};
  // The close button comes only after a moment, so that the reward button is seen first.
  if (exitButt) exitButt->SetActive(false);
  co_await engine::WaitForSecondsRealtime(kCloseButtonDelaySeconds);
  if (exitButt) exitButt->SetActive(true);
}

void OfflineEarningController::DisableOfflineBar() {
  if (!canCollect) return;
  Collect(rev);
}

void OfflineEarningController::GetX2Coins() {
  if (!canCollect) return;
  auto reward = [this] {
    if (!canCollect) return;  // granted once, even if the request answers twice
    Collect(rev * 3);
    if (coinsRainParticle) coinsRainParticle->Play();
  };
  if (AdsController::instance) {
    AdsController::instance->ShowRewsrded(reward, "x2_offline", this);
  } else {
    reward();
  }
}

void OfflineEarningController::Collect(const BigInteger& amount) {
  canCollect = false;
  updating = false;
  if (MoneyController::instance) MoneyController::instance->AddMoney(amount, MoneySource::Offline);
  if (CoinFlights::instance) CoinFlights::instance->Fly();
  if (UIDropMoneySpawner::instance) UIDropMoneySpawner::instance->SpawnNew(StringFormats::FormatBigInt(amount, 3), true);
  StartCoroutine(Hide());
}

engine::Routine OfflineEarningController::Hide() {
  co_await PopupHiding::PlayHide(offlineMenuAnims);
  if (offlineMenu) offlineMenu->SetActive(false);
}

void OfflineEarningController::SetOfflineEarningPerMinuteText() {
  // In place, into kept storage: this runs twice a second for the life of the level.
  perSecond_ = TotalRevenue();
  perSecond_ /= 3;
  perSecond_ *= PassivePercent();
  perSecond_ /= 100;
  scratch_ = perSecond_;
  scratch_ *= 60;
  scratch_.WriteTo(text_);
  engine::Store().SetString(PassiveKey(CrossSceneData::Current().world), text_);
  if (!offlineEarningPerMinuteText) return;
  scratch_ = perSecond_;
  scratch_ *= BoostsAndPrestigeController::GetMuls();
  offlineEarningPerMinuteText->text = StringFormats::FormatBigInt(scratch_, 3);
  offlineEarningPerMinuteText->text += StringFormats::PerSecond();
}
