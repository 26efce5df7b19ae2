/*
 * Copies the instances of small-mesh batches into one shared vertex and index buffer on the CPU,
 * so that each batch can be drawn by one ordinary indexed call. Prepare runs once per frame before
 * any Draw: it refills the CPU arrays with the opaque and then the transparent batches, notes
 * where each batch's indices lie, and uploads the result. A batch left out keeps an index count of
 * zero. Draw then only binds the vertex array and draws one noted range, so ranges hold good only
 * until the next Prepare.
 */
#include "engine/render/internal/GlMergedInstances.h"

#include "engine/render/Mesh.h"
#include "engine/render/internal/Shaders.h"

#include <cstddef>
#include <cstring>

namespace engine::gl {
namespace {
// Position, normal, smoothed normal, then the instance's model matrix, colour and reflection.
constexpr int kMeshFloats = 9;
// InstanceData is copied and read as a run of floats, so it may hold nothing but floats and its
// model matrix must come first.
constexpr int kInstanceFloats = static_cast<int>(sizeof(InstanceData) / sizeof(float));
constexpr int kVertexFloats = kMeshFloats + kInstanceFloats;
// Larger meshes are few of a kind (a machine's parts): copying them every frame would cost more
// than their instanced draws.
constexpr std::size_t kMaxMeshVertices = 64;

// A single instance gains nothing from merging, and a mesh without indices would add vertices that
// no index reaches.
bool WorthMerging(const DrawBatch& batch, const Mesh& mesh) {
  return batch.instanceCount > 1 && mesh.positions.size() <= kMaxMeshVertices && !mesh.indices.empty();
}
}  // namespace

// GL ignores names that are zero, so this also works when nothing was ever uploaded.
MergedInstances::~MergedInstances() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void MergedInstances::Prepare(const SceneDrawList& list, const Mesh& quad, bool (*asQuad)(const DrawBatch&)) {
  // Clearing keeps the arrays' memory, so frames of a similar size do not allocate again.
  vertices_.clear();
  indices_.clear();
  Add(list.opaque, list, quad, asQuad, opaque_);
  Add(list.transparent, list, quad, asQuad, transparent_);
  // With nothing merged the GL objects are left alone, and on a first frame not even created; all
  // the ranges are then empty, so no stale data is drawn.
  if (!indices_.empty()) Upload();
}

void MergedInstances::Add(const std::vector<DrawBatch>& batches, const SceneDrawList& list, const Mesh& quad,
                          bool (*asQuad)(const DrawBatch&), std::vector<Range>& ranges) {
  // One range per batch, at the batch's own index and reset to zero, so a skipped batch cannot
  // keep last frame's range.
  ranges.assign(batches.size(), Range{});
  for (std::size_t b = 0; b < batches.size(); ++b) {
    const DrawBatch& batch = batches[b];
    const Mesh& mesh = asQuad(batch) ? quad : *batch.mesh;
    if (!WorthMerging(batch, mesh)) continue;
    ranges[b].firstIndex = static_cast<uint32_t>(indices_.size());
    AddCopies(mesh, list.instances.data() + batch.firstInstance, batch.instanceCount);
    // Three instances of a mesh with 4 vertices and 6 indices, added first, give firstIndex 0 and
    // indexCount 18; the next merged batch starts at 18.
    ranges[b].indexCount = static_cast<uint32_t>(indices_.size()) - ranges[b].firstIndex;
  }
}

void MergedInstances::AddCopies(const Mesh& mesh, const InstanceData* instances, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    // Indices count whole vertices from the start of the shared buffer, so each copy shifts the
    // mesh's own by the vertices already there: in the second copy of a 4-vertex mesh, index 2
    // becomes 6.
    const auto base = static_cast<uint32_t>(vertices_.size() / kVertexFloats);
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
      const Vec3 p = mesh.positions[v];
      // The fallbacks for missing normals and colours match MeshCache::Upload, so a mesh is shaded
      // alike whether it is merged or instanced.
      const Vec3 n = v < mesh.normals.size() ? mesh.normals[v] : Vec3{0, 1, 0};
      const Vec3 smooth = v < mesh.colors.size() ? Vec3{mesh.colors[v].r, mesh.colors[v].g, mesh.colors[v].b} : n;
      vertices_.insert(vertices_.end(), {p.x, p.y, p.z, n.x, n.y, n.z, smooth.x, smooth.y, smooth.z});
      const auto* instance = reinterpret_cast<const float*>(&instances[i]);
      vertices_.insert(vertices_.end(), instance, instance + kInstanceFloats);
    }
    for (const uint32_t index : mesh.indices) indices_.push_back(base + index);
  }
}

// Sets no attribute divisor, unlike MeshCache: the instance attributes advance with each vertex,
// since every vertex carries its own copy.
void MergedInstances::Create() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const GLsizei stride = kVertexFloats * sizeof(float);
  auto attribute = [&](GLuint location, GLint size, int firstFloat) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(static_cast<std::size_t>(firstFloat) * sizeof(float)));
  };
  attribute(shaders::kPosition, 3, 0);
  attribute(shaders::kNormal, 3, 3);
  attribute(shaders::kSmoothNormal, 3, 6);
  for (int column = 0; column < 4; ++column) {
    attribute(static_cast<GLuint>(shaders::kModel0 + column), 4, kMeshFloats + 4 * column);
  }
  attribute(shaders::kInstanceColor, 4, kMeshFloats + static_cast<int>(offsetof(InstanceData, color) / sizeof(float)));
  attribute(shaders::kInstanceReflect, 4, kMeshFloats + static_cast<int>(offsetof(InstanceData, reflect) / sizeof(float)));
  // The vertex array remembers its index buffer, so this must be bound before the vertex array is
  // unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
}

void MergedInstances::Upload() {
  if (!vertexArray_) Create();
  // The index buffer target belongs to the bound vertex array, so without this the index upload
  // would go to whichever mesh was bound last.
  glBindVertexArray(vertexArray_);
  // A fresh store each frame, as for the instance buffer: no wait on the last frame's reads.
  auto upload = [](GLenum target, std::size_t& capacity, const void* data, std::size_t bytes) {
    // Growing by half as much again spares a new size each time the count creeps up: 1000 bytes
    // reserve 1500, which a later frame of 1200 still fits. The capacity never shrinks.
    if (bytes > capacity) capacity = bytes + bytes / 2;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  };
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  upload(GL_ARRAY_BUFFER, vertexCapacity_, vertices_.data(), vertices_.size() * sizeof(float));
  upload(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, indices_.data(), indices_.size() * sizeof(uint32_t));
  glBindVertexArray(0);
}

void MergedInstances::Draw(const Range& range) const {
  glBindVertexArray(vertexArray_);
  // The last argument is an offset in bytes into the index buffer: firstIndex 18 becomes byte 72.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstIndex) * sizeof(uint32_t)));
}

}  // namespace engine::gl
