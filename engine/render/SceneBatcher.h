#pragma once
// engine/render/SceneBatcher: the scene half of a frame: the main camera, the light, and every
// live mesh renderer grouped by mesh and material into instanced batches, and the particles of
// every live particle system and trail, one batch per particle or trail material. Particle
// systems under a canvas belong to the interface (UiBatcher) and are left out here.
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderRegistry.h"

#include <vector>

namespace engine {

class SceneBatcher {
 public:
  // Fills `list` (its storage is reused from frame to frame). Without a main camera the list
  // has hasCamera false and no batches: nothing of the scene can be seen.
  void Build(World& world, SceneDrawList& list);

 private:
  struct Bucket {
    const Mesh* mesh;
    const Material* material;
    std::vector<InstanceData> items;
    float depthSum;
  };
  Bucket& BucketFor(const Mesh* mesh, const Material* material);
  // Every live particle as a camera-facing quad, one bucket per material.
  void AddParticles(const RenderRegistry& registry, Quat facing, Vec3 cameraForward, Vec3 cameraPosition);
  // Every live trail as a chain of camera-facing quads, one bucket per material.
  void AddTrails(const RenderRegistry& registry, Vec3 cameraForward, Vec3 cameraPosition);

  std::vector<Bucket> buckets_;
  std::size_t lastBucket_ = 0;
};

}  // namespace engine
