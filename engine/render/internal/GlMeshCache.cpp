#include "engine/render/internal/GlMeshCache.h"

#include "engine/render/internal/Shaders.h"

#include <vector>

namespace engine::gl {

MeshCache::~MeshCache() {
  for (auto& [id, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
  }
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  // Interleaved position and normal: one buffer, one fetch per vertex.
  std::vector<float> data;
  data.reserve(mesh.positions.size() * 6);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3{0, 1, 0};
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(shaders::kPosition);
  glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(shaders::kNormal);
  glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  for (int i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(shaders::kModel0 + i));
    glVertexAttribDivisor(static_cast<GLuint>(shaders::kModel0 + i), 1);
  }
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gpu.version = mesh.version();
}

const GpuMesh& MeshCache::Bind(const Mesh& mesh) {
  auto [it, added] = meshes_.try_emplace(mesh.id());
  GpuMesh& gpu = it->second;
  if (added) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    Upload(mesh, gpu);
  } else if (gpu.version != mesh.version()) {
    Upload(mesh, gpu);
  } else {
    glBindVertexArray(gpu.vertexArray);
  }
  return gpu;
}

}  // namespace engine::gl
