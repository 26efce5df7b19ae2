/*
 * Hands out the shop's gems from two sources, the timed offer and the one-time social gift, which
 * both end in Gift. Gift credits the balance first and then sends out icons for the visible
 * counter. The timer guards the timed offer, and a stored flag guards the social gift.
 */
#include "game/ui/ShopGems.h"

#include "engine/services/UrlOpener.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/GemsController.h"
#include "game/services/AdsController.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/OptionalUi.h"

void ShopGems::OnCloned(const engine::CloneMap& map) {
  map.Remap(freeTimer);
  map.Remap(freeButt);
  map.Remap(instagrammButton);
  map.Remap(flyGem);
  map.Remap(gemSpawnTransform);
  map.Remap(gemTransform);
  // A clone starts with an empty pool, so it doesn't share flying icons with the object it was
  // copied from.
  icons_ = DropUIItemPool{};
}

void ShopGems::Start() {
  OptionalUi::Show(instagrammButton, engine::Store().GetInt(kSocialKey, 0) != 1);
  StartCoroutine(CheckFree());
}

engine::Routine ShopGems::CheckFree() {
  while (true) {
    // Polled once a second for as long as the component runs, which is how the button comes back
    // after the cooldown. Without a timer it is always available.
    if (freeButt) freeButt->interactable = !freeTimer || freeTimer->complete();
    co_await engine::WaitForSecondsRealtime(1.0f);
  }
}

void ShopGems::GetFreeGems() {
  // The button's state can be up to a second old, so the timer is asked again here.
  if (freeTimer && !freeTimer->complete()) return;
  // The cooldown starts when the reward is granted, not when the button is pressed. Without an
  // AdsController the reward is granted straight away.
  auto reward = [this] {
    if (freeButt) freeButt->interactable = false;
    if (freeTimer) freeTimer->ResetTimer();
    Gift(freeCountValue);
  };
  if (AdsController::instance) {
    AdsController::instance->ShowRewsrded(reward, "20_gems", this);
  } else {
    reward();
  }
}

void ShopGems::RefToInstagram() {
  if (engine::Store().GetInt(kSocialKey, 0) == 1) return;  // the gift is given once
  if (TreckEventsController::instance) {
    TreckEventsController::instance->TreckItem_Purchase("gems_50_instagram", "ig_subscription", "0");
  }
  // Stored before the delayed gift, so a second press during that second is turned away by the
  // check above.
  engine::Store().SetInt(kSocialKey, 1);
  if (!socialPageUrl.empty()) engine::Urls().Open(socialPageUrl);
  StartCoroutine(SocialGiftLater());
}

engine::Routine ShopGems::SocialGiftLater() {
  co_await engine::WaitForSecondsRealtime(1.0f);
  OptionalUi::Show(instagrammButton, false);
  Gift(kSocialGiftGems);
}

void ShopGems::Gift(int gems) {
  // The gems are the player's at once; the icons only bring the counter up to them.
  if (GemsController::instance) GemsController::instance->AddGems(BigInteger(gems));
  // One icon for each gem: a gift of 20 launches 20 icons worth 1 each.
  for (int i = 0; i < gems; ++i) SpawnNewGem(1);
}

void ShopGems::SpawnNewGem(int collectCount) {
  if (!flyGem) {
    // With no icon to fly, the visible counter is raised directly, so it still catches up with the
    // balance.
    if (GemsController::instance) GemsController::instance->AddVisualGems(BigInteger(collectCount));
    return;
  }
  const engine::Vec3 from = gemSpawnTransform ? gemSpawnTransform->position() : flyGem->transform().position();
  icons_.Launch(*flyGem, from, gemSpawnRadius, gemTransform, DropUIItem::Type::Crystall, BigInteger(collectCount));
}
