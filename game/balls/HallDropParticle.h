#pragma once
// HallDropParticle: one collector burst. Every time it is switched on it plays its particle
// system, and after `lifeTime` seconds of real time it switches itself off and goes back to its
// pool; switched off earlier, it goes back at once.
#include "engine/core/Component.h"
#include "game/balls/FeedbackPool.h"

class HallDropParticle : public engine::Behaviour<HallDropParticle> {
 public:
  float lifeTime = 1.0f;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  bool idle() const { return idle_; }

 private:
  friend class FeedbackPool<HallDropParticle>;
  engine::Routine Expire();

  FeedbackPool<HallDropParticle>* pool_ = nullptr;
  bool idle_ = false;
};
