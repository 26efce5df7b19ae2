#pragma once
// engine/render/ParticleRenderer: the drawing side of a particle system. For now it carries the
// material its particles are drawn with; the emitter comes with the drawing module.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class ParticleRenderer : public Behaviour<ParticleRenderer> {
 public:
  ParticleRenderer() : material(std::make_shared<Material>()) {}
  // Shared, as a material asset is: clones of a template draw with the same material.
  std::shared_ptr<Material> material;
};

}  // namespace engine
