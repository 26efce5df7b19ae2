#include "game/ui/RowFold.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace {
// How far below the panel's top a row hung from it ends; negative for a row hung elsewhere.
float BottomBelowTop(const engine::RectTransform& rect) {
  const bool hungFromTop = rect.anchorMin.y == 1 && rect.anchorMax.y == 1 && rect.pivot.y == 1;
  return hungFromTop ? -rect.anchoredPosition.y + rect.sizeDelta.y : -1;
}
}  // namespace

// The screen layout has placed the rows and set the full height by the time the panel starts.
void RowFold::Start() {
  const auto* rect = GetComponent<engine::RectTransform>();
  const auto* own = row ? row->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !own) return;
  float above = 0;
  for (const engine::Transform* child : transform().children()) {
    if (&child->gameObject() == row) continue;
    if (const auto* other = child->gameObject().GetComponent<engine::RectTransform>()) above = std::max(above, BottomBelowTop(*other));
  }
  room_ = std::max(0.0f, BottomBelowTop(*own) - above);
  fullHeight_ = rect->sizeDelta.y;
}

void RowFold::LateUpdate() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect || !row || fullHeight_ < 0) return;
  rect->sizeDelta.y = row->activeSelf() ? fullHeight_ : fullHeight_ - room_;
}
