#pragma once
// Dummy_Lvl2_P4: on the dummy of the second dummy level's part 4: its animation's pushing moment
// starts that part's push.
#include "engine/core/Component.h"
#include "game/levels/level_4d_2_part4.h"

class Dummy_Lvl2_P4 : public engine::Behaviour<Dummy_Lvl2_P4> {
 public:
  void TiggerPush() {
    if (level_4d_2_part4::instance) level_4d_2_part4::instance->TriggerPusherAnims();
  }
};
