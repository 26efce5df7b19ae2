/*
 * Picks one of two objects whenever the component is enabled.
 */
#include "game/ui/LangObjSwitch.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/ui/LanguageController.h"

void LangObjSwitch::OnEnable() {
  // Both go off first, so one left active cannot stay beside the chosen one.
  if (engObj) engObj->SetActive(false);
  if (chineseObj) chineseObj->SetActive(false);
  engine::GameObject* shown = LanguageController::IsChinese() ? chineseObj : engObj;
  if (shown) shown->SetActive(true);
}

void LangObjSwitch::OnCloned(const engine::CloneMap& map) {
  map.Remap(engObj);
  map.Remap(chineseObj);
}
