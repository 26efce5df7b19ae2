#pragma once
// HallDropParticle: one collector burst, pooled (see PooledFeedbackItem); it plays its particle
// system every time it is switched on.
#include "game/balls/PooledFeedbackItem.h"

class HallDropParticle : public PooledFeedbackItem<HallDropParticle> {
 public:
  void OnEnable() override;
};
