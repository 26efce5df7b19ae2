#pragma once
// engine/render/internal/GlMergedInstances: batches of a small mesh drawn without instancing.
//
// A CPU rasteriser (SwiftShader under a browser's WebGL) runs an instanced draw as one draw per
// instance: each ball's quad and each piece of its trail pays a draw's setup and a hand-off to
// every worker thread, which cost far more than the few pixels it covers. For the lean look the
// instances of a small mesh are written out as plain copies of the mesh, each vertex carrying
// its instance's attributes, and drawn in one ordinary call with the same shaders.
#include "engine/render/DrawList.h"
#include "engine/render/internal/Gl.h"

#include <cstdint>
#include <vector>

namespace engine::gl {

class MergedInstances {
 public:
  // Where a batch's copies lie in the merged index buffer; count 0: drawn instanced as usual.
  struct Range {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  MergedInstances() = default;
  MergedInstances(const MergedInstances&) = delete;
  MergedInstances& operator=(const MergedInstances&) = delete;
  ~MergedInstances();

  // Writes out every batch of the frame worth merging and uploads them. `quad` stands in for
  // the mesh of batches drawn as eye-facing squares (the sphere shader's balls).
  void Prepare(const SceneDrawList& list, const Mesh& quad, bool (*asQuad)(const DrawBatch&));
  const Range& opaque(std::size_t batch) const { return opaque_[batch]; }
  const Range& transparent(std::size_t batch) const { return transparent_[batch]; }
  // Binds the merged vertex array and draws one batch's copies.
  void Draw(const Range& range) const;

 private:
  void Add(const std::vector<DrawBatch>& batches, const SceneDrawList& list, const Mesh& quad,
           bool (*asQuad)(const DrawBatch&), std::vector<Range>& ranges);
  void AddCopies(const Mesh& mesh, const InstanceData* instances, uint32_t count);
  void Upload();
  void Create();

  std::vector<float> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Range> opaque_, transparent_;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t vertexCapacity_ = 0, indexCapacity_ = 0;
};

}  // namespace engine::gl
