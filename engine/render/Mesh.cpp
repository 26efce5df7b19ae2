/*
 * Gives meshes their identity, shares the built-in shapes and appends geometry. Vertices go in
 * first through AddVertex, whose returned indices AddTriangle then takes.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshPrimitives.h"

#include <array>
#include <atomic>
#include <memory>
#include <utility>

namespace engine {
namespace {
// Counting from 1 means 0 is not handed out as an id, and the atomic keeps ids distinct across
// threads.
uint64_t NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

Mesh::Mesh() : id_(NextId()) {}

// The copy takes a fresh id, so the two meshes can diverge without being mistaken for each other.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      indices(other.indices),
      colors(other.colors),
      name(other.name),
      id_(NextId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
  positions = other.positions;
  normals = other.normals;
  indices = other.indices;
  colors = other.colors;
  name = other.name;
  MarkChanged();
  return *this;
}

const Mesh* Mesh::Primitive(PrimitiveType type) {
  // Built once, on the first call, and owned here; callers must not delete the pointer.
  static const std::array<std::unique_ptr<Mesh>, 4> meshes = [] {
    std::array<std::unique_ptr<Mesh>, 4> made;
    made[static_cast<int>(PrimitiveType::Box)] = std::make_unique<Mesh>(primitives::Box());
    made[static_cast<int>(PrimitiveType::Cylinder)] = std::make_unique<Mesh>(primitives::Cylinder(24));
    // 16 sides keep a ball's outline within a pixel of a circle up to 150 pixels across, and balls
    // are the one mesh drawn by the hundred.
    made[static_cast<int>(PrimitiveType::Sphere)] = std::make_unique<Mesh>(primitives::Sphere(16, 12));
    made[static_cast<int>(PrimitiveType::Quad)] = std::make_unique<Mesh>(primitives::Quad());
    return made;
  }();
  return meshes[static_cast<std::size_t>(type)].get();
}

uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal) {
  positions.push_back(position);
  normals.push_back(normal);
  return static_cast<uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
  const Vec3 facing = Vec3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
  // A triangle facing away from `outward` gets its winding reversed: (0,0,0), (1,0,0), (0,1,0) has
  // cross product +z, so with outward -z it is stored as a, c, b. A zero dot product keeps the
  // given order.
  if (Vec3::Dot(facing, outward) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

}  // namespace engine
