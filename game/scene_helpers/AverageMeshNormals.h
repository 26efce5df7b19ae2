#pragma once
// AverageMeshNormals: bakes smoothed normals into the vertex colours of the meshes under it, for
// an outline pushed out along smooth normals: a box's split corners would otherwise tear the
// outline open. The renderers get a smoothed copy of their mesh; the shared mesh stays as it
// was. Renderers of one mesh share one copy, world-wide, so they still draw in one batch. Runs
// once, at the start, so it costs nothing while the game plays.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

class AverageMeshNormals : public engine::Behaviour<AverageMeshNormals> {
 public:
  struct VertInfo {
    engine::Vec3 vert;
    int origIndex = 0;
    engine::Vec3 normal;
    engine::Vec3 averagedNormal;
  };

  void Start() override;

  // The colours for `mesh`: per vertex, the mean of the normals of every vertex at exactly its
  // position (not renormalised), alpha 1.
  static std::vector<engine::Color> SmoothedNormalColours(const engine::Mesh& mesh);

 private:
  std::vector<const engine::Mesh*> meshSources_;  // the smoothed copies it handed out
};
