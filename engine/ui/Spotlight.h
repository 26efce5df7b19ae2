#pragma once
// engine/ui/Spotlight: marks a pointer that asks for the player's eyes (a tutorial's finger and
// its caption). While one is shown, everything else on its canvas is dimmed except a hole round
// `hole` (its parent's rectangle when left empty), and the spotlight's own subtree is drawn over
// the dim, so the one thing to tap stands out. A shown popup still lies above it all.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Spotlight : public Behaviour<Spotlight> {
 public:
  RectTransform* hole = nullptr;
  Color dim{0.02f, 0.03f, 0.08f, 0.6f};
  float padding = 14;  // canvas units left clear round the hole

  void OnCloned(const CloneMap& map) override { map.Remap(hole); }
};

}  // namespace engine
