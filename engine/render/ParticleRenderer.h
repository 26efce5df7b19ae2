#pragma once
// engine/render/ParticleRenderer: the drawing side of a particle system on the same object: the
// material its particles are drawn with. Particle materials start unlit and blended, since
// particles fade out; every system sharing one material is drawn in one call.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class ParticleRenderer : public Behaviour<ParticleRenderer> {
 public:
  ParticleRenderer() : material(std::make_shared<Material>()) {
    material->unlit = true;
    material->transparent = true;
  }
  // Shared, as a material asset is: clones of a template draw with the same material.
  std::shared_ptr<Material> material;
};

}  // namespace engine
