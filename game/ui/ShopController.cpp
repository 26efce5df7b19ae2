/*
 * Opens and closes the shop popup, reporting both to the event tracker. menuActive pairs the two:
 * it is set only after the queue has accepted the popup, and DisableMenu does nothing without it.
 */
#include "game/ui/ShopController.h"

#include "game/services/TreckEventsController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

void ShopController::EnableMenu(int menuID) {
  // Comes before the queue check, so the requested tab is selected even when the popup isn't shown
  // by this call.
  if (switchButtons) switchButtons->Select(menuID);
  if (!menu || !MenusQueueController::instance || !MenusQueueController::ShowOnce(*menu)) return;
  if (TreckEventsController::instance) TreckEventsController::instance->TreckShop_open();
  menuActive = true;
  onEnable.Invoke();
}

void ShopController::DisableMenu() {
  if (!menuActive) return;
  if (TreckEventsController::instance) TreckEventsController::instance->TreckShop_closed();
  menuActive = false;
  StartCoroutine(Hide());
}

engine::Routine ShopController::Hide() {
  co_await PopupHiding::PlayHide(menuAnims);
  OptionalUi::Show(menu, false);
}
