#pragma once
// engine/render/Mesh: triangles to draw, kept on the CPU; the renderer uploads a mesh the first
// time it draws it and again after MarkChanged.
//
// Triangles wind so that cross(b - a, c - a) points out of the surface. The primitives are unit
// sized and centred on the origin: a box of edge 1, a cylinder of radius 0.5 and height 1 along
// y, a sphere of radius 0.5, and a 1 x 1 quad in the xy plane facing -z (towards a camera that
// looks along +z).
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class PrimitiveType { Box, Cylinder, Sphere, Quad };

class Mesh {
 public:
  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // one per position
  std::vector<uint32_t> indices;  // three per triangle
  // Optional: one per position, for shaders that read data baked into vertex colours (values
  // may lie outside 0 ... 1). Empty for the primitives; the standard shader does not read them.
  std::vector<Color> colors;
  std::string name;

  // The shared primitive meshes, made on first use and alive for the whole run.
  static const Mesh* Primitive(PrimitiveType type);

  // Adds a triangle wound to face along `outward`.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);
  uint32_t AddVertex(Vec3 position, Vec3 normal);

  // Call after editing the arrays of a mesh that has been drawn.
  void MarkChanged() { ++version_; }
  // Identifies the mesh to the renderer's upload cache; copies get a fresh id.
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  std::size_t triangleCount() const { return indices.size() / 3; }

 private:
  uint64_t id_;
  uint64_t version_ = 0;
};

}  // namespace engine
