#pragma once
// BuyParticle: one upgrade burst. Every time it is switched on it plays, waits `lifeTime`
// seconds of real time and switches itself off; however it goes off (also earlier, or with its
// parent), it goes back to its spawner's queue exactly once.
#include "engine/core/Component.h"

class BuyParticlesSpawner;

class BuyParticle : public engine::Behaviour<BuyParticle> {
 public:
  float lifeTime = 1;
  BuyParticlesSpawner* buyPS = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool queued() const { return queued_; }

 private:
  friend class BuyParticlesSpawner;
  engine::Routine Expire();
  bool queued_ = false;
};
