#pragma once
// HapticTrigger: a pulse of one kind for a control or a moment that is not a button of the
// strip (a map button, the end of a scripted move). Goes through Vibrotap like every other
// pulse, so the player's switch and the spacing hold for it too.
#include "engine/core/Component.h"
#include "game/ui/VibrotapKind.h"

class HapticTrigger : public engine::Behaviour<HapticTrigger> {
 public:
  VibrotapKind type = VibrotapKind::ImpactLight;

  void Trigger();
};
