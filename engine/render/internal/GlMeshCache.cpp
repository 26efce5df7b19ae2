/*
 * Keeps one vertex array, one vertex buffer and one index buffer for each mesh id. Bind is the way
 * in: it creates and fills them for a new id, refills them when the mesh's version has moved on,
 * and otherwise just binds the vertex array. On all three paths that vertex array is left bound,
 * ready for the caller to set the instance attributes and draw. Entries stay until the destructor
 * deletes them, which needs the GL context to be current.
 */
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
  // Interleaved position, normal and smoothed normal (what the outline shader pushes along: the
  // vertex colour where one is baked, else the normal): one buffer, one fetch per vertex.
  constexpr int kFloats = 9;
  std::vector<float> data;
  data.reserve(mesh.positions.size() * kFloats);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3{0, 1, 0};
    const Vec3 smooth = i < mesh.colors.size() ? Vec3{mesh.colors[i].r, mesh.colors[i].g, mesh.colors[i].b} : n;
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, smooth.x, smooth.y, smooth.z});
  }
  // Bound first, because the attribute layout and the index buffer set below are recorded in the
  // vertex array; it stays bound on return, as Bind promises.
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(shaders::kPosition);
  // Nine floats make 36 bytes per vertex, with the normal at byte 12 and the smoothed normal at
  // byte 24.
  const GLsizei stride = kFloats * sizeof(float);
  glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(shaders::kNormal);
  glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(shaders::kSmoothNormal);
  glVertexAttribPointer(shaders::kSmoothNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // The four model columns, the colour and the reflection take six locations in a row. Divisor 1
  // makes them advance once per instance instead of once per vertex; their pointers are not set
  // here.
  for (int i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(shaders::kModel0 + i));
    glVertexAttribDivisor(static_cast<GLuint>(shaders::kModel0 + i), 1);
  }
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  // Recording the version is what stops Bind from uploading again until the mesh changes.
  gpu.version = mesh.version();
}

const GpuMesh& MeshCache::Bind(const Mesh& mesh) {
  // References into an unordered_map survive later insertions, so the returned GpuMesh stays valid
  // while other meshes are bound.
  auto [it, added] = meshes_.try_emplace(mesh.id());
  GpuMesh& gpu = it->second;
  if (added) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    Upload(mesh, gpu);
  } else if (gpu.version != mesh.version()) {
    // The same GL names are filled again: glBufferData replaces the old contents, even when the
    // mesh has changed size.
    Upload(mesh, gpu);
  } else {
    glBindVertexArray(gpu.vertexArray);
  }
  return gpu;
}

}  // namespace engine::gl
