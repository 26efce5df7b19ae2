/*
 * Takes the rating prompt from a delayed request to a stored answer. A request waits out its delay
 * and any blocking screens, then hands the popup to the menu queue; the button handlers switch
 * bars or record the answer, and closing goes through the hide animation.
 */
#include "game/ui/RateUsController.h"

#include "engine/services/UrlOpener.h"
#include "engine/store/KeyValueStore.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"
#include "game/ui/RateStartController.h"

#include <algorithm>

void RateUsController::Awake() {
  instance = this;
  rated = engine::Store().GetInt("rated", 0) == 1;
  never = engine::Store().GetInt("never", 0) == 1;
  // The field's own value is the default, so it stays as it was when nothing is stored.
  rateUsReqLevel = engine::Store().GetInt("rateUsReqLevel", rateUsReqLevel);
}

void RateUsController::OnCloned(const engine::CloneMap& map) {
  map.Remap(rateUsMenu);
  map.Remap(rateUsAnims);
  map.Remap(startRateBar);
  map.Remap(secondRateBar);
  // Taken by reference so that the stored pointer itself is remapped, not a copy.
  for (auto*& o : objectsToWait) map.Remap(o);
}

void RateUsController::EnableRateUsMenu(float delay) {
  // Recorded even when the prompt will not be shown.
  requestedDelays.push_back(delay);
  if (rated || never) return;  // the player has answered for good
  StartCoroutine(Request(delay));
}

engine::Routine RateUsController::Request(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  auto blocked = [this] {
    // Null entries count as not blocking.
    return std::any_of(objectsToWait.begin(), objectsToWait.end(),
                       [](const engine::GameObject* o) { return o && o->activeInHierarchy(); });
  };
  while (blocked()) co_await engine::WaitForSecondsRealtime(kBlockedRetrySeconds);
  if (!rateUsMenu) co_return;
  // Back to the first bar before queueing, since an earlier showing may have ended on the stars.
  OptionalUi::Show(startRateBar, true);
  OptionalUi::Show(secondRateBar, false);
  if (MenusQueueController::instance) MenusQueueController::instance->AddMenu(*rateUsMenu);
}

void RateUsController::RateBar() {
  OptionalUi::Show(startRateBar, false);
  OptionalUi::Show(secondRateBar, true);
}

void RateUsController::Rate() {
  const RateStartController* stars = RateStartController::instance;
  // Three stars or fewer, or an empty page address, open nothing, yet the answer is still stored
  // as rated.
  if (stars && stars->starsSelected > 3 && !storePageUrl.empty()) engine::Urls().Open(storePageUrl);
  rated = true;
  StoreAnswers();
  DisableRateUsMenu();
}

// Stores nothing, so a later request can show the prompt again.
void RateUsController::Later() { DisableRateUsMenu(); }

void RateUsController::Never() {
  DisableRateUsMenu();
  never = true;
  StoreAnswers();
}

void RateUsController::DisableRateUsMenu() { StartCoroutine(Hide()); }

engine::Routine RateUsController::Hide() {
  co_await PopupHiding::PlayHide(rateUsAnims);
  // Deactivated only after the animation has ended, which is also when the menu queue sees the
  // popup as closed.
  OptionalUi::Show(rateUsMenu, false);
}

void RateUsController::StoreAnswers() const {
  engine::Store().SetInt("rated", rated ? 1 : 0);
  engine::Store().SetInt("never", never ? 1 : 0);
  engine::Store().SetInt("rateUsReqLevel", rateUsReqLevel);
}
