#pragma once
// RowFold: a panel that grows by one row's room while that row is shown, so a row that only
// some players see (the consent button) leaves no hole when it is hidden. The row sits last
// among the rows hung from the panel's top; the rows hung from the bottom follow the edge. The
// room is what the row adds below the row above it, read from the laid-out panel.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class RowFold : public engine::Behaviour<RowFold> {
 public:
  engine::GameObject* row = nullptr;

  void Start() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(row); }

  float room() const { return room_; }

 private:
  float fullHeight_ = -1;  // the laid-out height with the row shown
  float room_ = 0;
};
