#pragma once
// BurstOnShow: plays this object's particle burst each time the object is shown (a popup that
// celebrates as it opens).
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

class BurstOnShow : public engine::Behaviour<BurstOnShow> {
 public:
  engine::ParticleSystem* particles = nullptr;  // this object's when left empty

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(particles); }
};
