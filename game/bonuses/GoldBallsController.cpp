#include "game/bonuses/GoldBallsController.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Routine.h"
#include "game/economy/CrossSceneData.h"
#include "game/bonuses/StarsCDMenuController.h"
#include "game/services/AdsController.h"

#include <algorithm>

void GoldBallsController::Start() {
  const int world = CrossSceneData::Current().world;
  world_ = world;
  if (CDTimers.empty()) CDTimers.resize(1);
  // An island beyond the timers shares the last one rather than reading past the end.
  id = std::clamp(world - 1, 0, static_cast<int>(CDTimers.size()) - 1);
  engine::KeyValueStore& store = engine::Store();
  const float length = store.GetFloat(GoldCDKey(World()), basicCD);
  currCD() = store.GetFloat(CurrGoldCDKey(World()), length);
  currResetCD = std::min(store.GetFloat(kResetKey, resetCD), resetCD);
  StartCoroutine(Countdown());
}

bool GoldBallsController::CanGold() {
  if (adBalls >= 1) {
    // Granted balls come whatever the countdown and whatever else is on screen.
    oneActive = true;
    ++freeBals;
    adBalls = std::max(adBalls - 1, 0);
    return true;
  }
  if (currCD() > 0 || oneActive) return false;
  oneActive = true;
  return true;
}

void GoldBallsController::CollectBall() {
  oneActive = false;
  // Which star ball this was is not known: while granted ones are out, any end counts as one.
  if (freeBals > 0) {
    --freeBals;
    return;
  }
  const float length = engine::Store().GetFloat(GoldCDKey(World()), basicCD) + plusCD;
  engine::Store().SetFloat(GoldCDKey(World()), length);
  currCD() = length;
  ReportCountdown();
}

void GoldBallsController::ReportCountdown() {
  if (StarsCDMenuController::instance) StarsCDMenuController::instance->SetCurrCDTimer(currCD());
}

void GoldBallsController::FailBall() {
  oneActive = false;
  if (freeBals > 0) {
    --freeBals;
    return;
  }
  currCD() = kAfterLossSeconds;
  StoreCurrCD();
}

void GoldBallsController::AdReset() {
  auto reward = [this] {
    adBalls += 2;
    if (StarsCDMenuController* menu = StarsCDMenuController::instance) {
      menu->DisableMenu();
      menu->ResetTimer();  // the reward button's own cooldown starts again
    }
  };
  if (AdsController::instance) {
    AdsController::instance->ShowRewsrded(reward, "balls_spawn", this);
  } else {
    reward();
  }
}

void GoldBallsController::ResetCDs() {
  currResetCD = resetCD;
  engine::Store().SetFloat(kResetKey, currResetCD);
  engine::Store().SetFloat(GoldCDKey(World()), basicCD);
  currCD() = std::min(currCD(), basicCD);
  StoreCurrCD();
}

void GoldBallsController::StoreCurrCD() {
  engine::Store().SetFloat(CurrGoldCDKey(World()), currCD());
  ReportCountdown();
}

engine::Routine GoldBallsController::Countdown() {
  co_await engine::WaitForSecondsRealtime(kFirstCheckSeconds);
  while (true) {
    // Only while a level scene is open, and on below zero until a star ball is taken.
    currCD() -= kTickSeconds;
    StoreCurrCD();
    // Wall-clock time since the previous check, the time the game was closed included.
    if (resetTimer) currResetCD -= resetTimer->GetDeltaTimeByKey();
    engine::Store().SetFloat(kResetKey, currResetCD);
    if (currResetCD <= 0) ResetCDs();
    if (StarsCDMenuController::instance) StarsCDMenuController::instance->SetResetCDText(currResetCD);
    co_await engine::WaitForSecondsRealtime(kTickSeconds);
  }
}
