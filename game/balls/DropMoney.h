#pragma once
// DropMoney: one floating earnings text, pooled (see PooledFeedbackItem); its own animation
// floats it up while it shows.
#include "engine/ui/Text.h"
#include "game/balls/PooledFeedbackItem.h"

class DropMoney : public PooledFeedbackItem<DropMoney> {
 public:
  engine::Text* text = nullptr;  // the text of the object's second child when left empty

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};
