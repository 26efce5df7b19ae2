#pragma once
// engine/render/internal/GlMeshCache: the GPU copies of meshes, made on first draw and again
// after a mesh's MarkChanged. Each mesh gets its own vertex array, whose instance attributes the
// scene pass points into the frame's instance buffer before each draw.
#include "engine/render/Mesh.h"
#include "engine/render/internal/Gl.h"

#include <unordered_map>

namespace engine::gl {

struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  GLsizei indexCount = 0;
  uint64_t version = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();

  // The mesh on the GPU, uploaded now if needed. Leaves its vertex array bound.
  const GpuMesh& Bind(const Mesh& mesh);

 private:
  void Upload(const Mesh& mesh, GpuMesh& gpu);
  std::unordered_map<uint64_t, GpuMesh> meshes_;
};

}  // namespace engine::gl
