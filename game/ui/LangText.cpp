/*
 * Swaps a label between its English and Chinese text; enabled instances sit in a shared list that
 * RefreshAll walks.
 */
#include "game/ui/LangText.h"

#include "engine/core/GameObject.h"
#include "game/ui/LanguageController.h"

#include <algorithm>

void LangText::Start() {
  if (const auto* label = GetComponent<engine::Text>()) english_ = label->text;
  started_ = true;
  Refresh();
}

void LangText::OnEnable() {
  live_.push_back(this);
  if (started_) Refresh();
}

void LangText::OnDisable() { live_.erase(std::remove(live_.begin(), live_.end(), this), live_.end()); }

void LangText::Refresh() {
  auto* label = GetComponent<engine::Text>();
  // Before Start has read the label, english_ is empty and writing it would blank the caption.
  if (!label || !started_) return;
  label->text = LanguageController::IsChinese() && !chinese.empty() ? chinese : english_;
}

void LangText::RefreshAll() {
  for (LangText* text : live_) text->Refresh();
}
