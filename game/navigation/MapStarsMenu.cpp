/*
 * Shows the menu at once, but hides it only after the closing animation, and only if it has not
 * been enabled again meanwhile.
 */
#include "game/navigation/MapStarsMenu.h"

#include "engine/core/GameObject.h"
#include "game/ui/PopupHiding.h"

void MapStarsMenu::EnableMenu() {
  if (!menu || menuActive) return;
  menuActive = true;
  menu->SetActive(true);
}

void MapStarsMenu::DisableMenu() {
  if (!menuActive) return;
  menuActive = false;
  StartCoroutine(Hide());
}

engine::Routine MapStarsMenu::Hide() {
  co_await PopupHiding::PlayHide(menuAnims);
  if (!menuActive && menu) menu->SetActive(false);
}
