#pragma once
// DummyBrickParticle: one puff of a brick hitting the building; back to its pool after
// `lifeTime` seconds of real time.
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"

class DummyBrickParticle : public engine::Behaviour<DummyBrickParticle> {
 public:
  float lifeTime = 1;
  bool started = false;

  void OnEnable() override;

 private:
  engine::Routine Live();
};
