#pragma once
// RewardOwnerGuard: rides on the object that asked for a reward and tells the ads service when
// that object goes, so that a kept reward never reaches into a destroyed scene.
#include "engine/core/Component.h"

class RewardOwnerGuard : public engine::Behaviour<RewardOwnerGuard> {
 public:
  void OnDestroy() override;
};
