#pragma once
// MechanicPart: a part that pays its own revenue, without a ball (a mechanism that works for
// the player). With `useTimer` it pays after `startRevDelay` and then every `revDelay` seconds
// of game time; otherwise whatever drives the mechanism calls GetRev.
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

class MechanicPart : public engine::Behaviour<MechanicPart> {
 public:
  float startRevDelay = 1;
  float revDelay = 3;
  bool useTimer = true;
  engine::ParticleSystem* collectParticle = nullptr;

  void OnEnable() override;
  void GetRev();
  int partIndex() const { return partIndex_; }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(collectParticle); }

 private:
  engine::Routine PayOnTimer();
  int partIndex_ = 0;
};
