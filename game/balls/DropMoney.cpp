#include "game/balls/DropMoney.h"

void DropMoney::Awake() {
  // The template's layout puts the text second (the first child is its backdrop).
  if (!text && transform().childCount() > 1) text = transform().GetChild(1)->gameObject().GetComponent<engine::Text>();
}

void DropMoney::OnCloned(const engine::CloneMap& map) {
  PooledFeedbackItem::OnCloned(map);
  map.Remap(text);
}
