/*
 * The label is looked up once and kept, but its words are chosen again at each enable.
 */
#include "game/ui/Caption.h"

#include "engine/core/GameObject.h"
#include "game/ui/LanguageController.h"

void Caption::OnEnable() {
  if (!text) text = GetComponent<engine::Text>();
  if (text) text->text = LanguageController::IsChinese() ? chinese : english;
}
