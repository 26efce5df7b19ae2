#pragma once
// PaintOnStamp: on a canvas with presses, the paint shows in colour only when a stamp has just
// come down (for `paintFor` s of game time after each stamp's changed while); between stamps the
// emitters spray `clearColor`. While no press is in play (its part not open yet) the canvas
// paints as it always does. The stamps are the current level's changers that move a "Holst"
// object, found at the start (the island's other levels are gone by then).
#include "engine/core/Component.h"

#include <vector>

class HolstController;
class PositionCDChanger;

class PaintOnStamp : public engine::Behaviour<PaintOnStamp> {
 public:
  HolstController* holst = nullptr;
  std::vector<PositionCDChanger*> stamps;
  float paintFor = 2;

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
