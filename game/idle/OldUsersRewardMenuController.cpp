/*
 * Start offers the gems while the stored flag is 1, through the menu queue or directly when there
 * is none, and DisableMenu pays them, clears the flag and plays the hide animation before
 * switching the menu off.
 */
#include "game/idle/OldUsersRewardMenuController.h"

#include "engine/core/CloneMap.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/GemsController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/PopupHiding.h"

void OldUsersRewardMenuController::OnCloned(const engine::CloneMap& map) {
  map.Remap(revMenu);
  map.Remap(revMenuAnims);
}

void OldUsersRewardMenuController::Start() {
  if (engine::Store().GetInt(kKey, 0) != 1 || !revMenu) return;
  if (MenusQueueController::instance) {
    MenusQueueController::instance->AddMenu(*revMenu);
  } else {
    revMenu->SetActive(true);
  }
  canCollect = true;
}

void OldUsersRewardMenuController::DisableMenu() {
  if (!canCollect) return;
  // Lowered before paying, so a second press during the hide animation adds nothing.
  canCollect = false;
  if (GemsController::instance) GemsController::instance->AddGems(BigInteger(gemsReward));
  engine::Store().SetInt(kKey, 0);
  StartCoroutine(Hide());
}

engine::Routine OldUsersRewardMenuController::Hide() {
  co_await PopupHiding::PlayHide(revMenuAnims);
  if (revMenu) revMenu->SetActive(false);
}
