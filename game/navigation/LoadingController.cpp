/*
 * Runs the launch sequence as one coroutine while Update draws its progress. Loading raises
 * loadingProgress to 0.5 over the ramp, then in jumps, and Update moves the visible bar towards it
 * at a limited speed. All waits use real time, so a changed time scale does not stall the launch.
 */
#include "game/navigation/LoadingController.h"

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/navigation/GameScenes.h"
#include "game/services/ABTestingController.h"
#include "game/services/GDPRController.h"

#include <algorithm>

void LoadingController::Start() {
  if (loadingFill) loadingFill->SetFillAmount(0);
  StartCoroutine(Loading());
}

void LoadingController::Update() {
  if (!loadingFill) return;
  const float now = loadingFill->fillAmount();
  const float step = kFillSpeed * engine::Time::unscaledDeltaTime();
  // At 0.4 per second a 0.1 s frame moves the bar by at most 0.04, so a jump from 0.5 to 0.75
  // takes about 0.6 s on screen.
  loadingFill->SetFillAmount(now + std::clamp(loadingProgress - now, -step, step));
}

bool LoadingController::ConsentMissing() {
  const GDPRController* gdpr = GDPRController::instance;
  if (!gdpr) return false;
  return !gdpr->accepted && (gdpr->isInGDPRCountryCodeList || gdpr->offline);
}

engine::Routine LoadingController::Loading() {
  co_await engine::WaitForSecondsRealtime(duration);
  for (float t = 0; t < duration;) {
    co_await engine::NextFrame();
    t = std::min(t + engine::Time::unscaledDeltaTime(), duration);
    loadingProgress = t / duration * 0.5f;
  }
  // The country check has to finish first, because ConsentMissing reads the country flag.
  if (GDPRController* gdpr = GDPRController::instance) {
    gdpr->SetGdprCanvas();
    co_await engine::WaitUntil([gdpr] { return gdpr->checkedCountry; });
  }
  loadingProgress += 0.25f;
  co_await engine::WaitWhile([] { return ConsentMissing(); });
  loadingProgress = 1.0f;
  // The remote values get a limited time: the map never waits for a slow network.
  const double limit = engine::Time::unscaledTime() + kRemoteLimitSeconds;
  co_await engine::WaitUntil([limit] {
    return ABTestingController::Done() || engine::Time::unscaledTime() >= limit;
  });
  // The extra pause applies only when the wait ended before the limit.
  if (engine::Time::unscaledTime() < limit) co_await engine::WaitForSecondsRealtime(kAfterRemoteSeconds);
  Load();
}

void LoadingController::MigrateOldSave() {
  auto& store = engine::Store();
  // A stored lvl of 5 gives 4 gears.
  if (store.GetInt("onelevelfinished", 0) != 1 && store.HasKey("lvl")) store.SetInt("gears", store.GetInt("lvl", 0) - 1);
}

void LoadingController::Load() {
  // Load is public, so this guard keeps a second call from starting another scene load.
  if (loaded_) return;
  loaded_ = true;
  MigrateOldSave();
  engine::SceneManager::LoadSceneAsync(GameScenes::kMapScene);
}
