/*
 * Builds each unit shape by appending vertices with explicit normals, then joining them by index.
 * Winding is left to AddTriangle, which gets an outward direction, so the corner order in these
 * loops need not be exact. Flat parts repeat their corners per face, while curved parts share
 * vertices between neighbours so that shading runs smoothly across them.
 */
#include "engine/render/MeshPrimitives.h"

#include <cmath>

namespace engine::primitives {
namespace {
constexpr float kPi = 3.14159265358979f;

// A flat four-cornered face: corners in order around the face, facing `normal`.
void Face(Mesh& mesh, Vec3 normal, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The corners must run round the edge: both triangles share the diagonal a-c, so swapping two
  // neighbours would fold the face.
  const uint32_t i0 = mesh.AddVertex(a, normal);
  const uint32_t i1 = mesh.AddVertex(b, normal);
  const uint32_t i2 = mesh.AddVertex(c, normal);
  const uint32_t i3 = mesh.AddVertex(d, normal);
  mesh.AddTriangle(i0, i1, i2, normal);
  mesh.AddTriangle(i0, i2, i3, normal);
}
}  // namespace

Mesh Box() {
  Mesh mesh;
  const float h = 0.5f;
  Face(mesh, {1, 0, 0}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
  Face(mesh, {-1, 0, 0}, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
  Face(mesh, {0, 1, 0}, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
  Face(mesh, {0, -1, 0}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
  Face(mesh, {0, 0, 1}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
  Face(mesh, {0, 0, -1}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
  return mesh;
}

// Needs at least 3 segments to enclose a volume; 0 would divide zero by zero. With 8 there are 18
// side and 20 cap vertices, and 32 triangles.
Mesh Cylinder(int segments) {
  Mesh mesh;
  const float r = 0.5f, h = 0.5f;
  // Sides: smooth normals, one column of vertices per segment edge (the seam is duplicated).
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const Vec3 n{std::cos(a), 0, std::sin(a)};
    mesh.AddVertex({n.x * r, -h, n.z * r}, n);
    mesh.AddVertex({n.x * r, h, n.z * r}, n);
  }
  for (int i = 0; i < segments; ++i) {
    // Vertices come in bottom and top pairs, so this relies on the sides being added first:
    // segment 2 joins 4 and 5 to 6 and 7.
    const auto b = static_cast<uint32_t>(i * 2);
    const Vec3 out = mesh.normals[b];
    mesh.AddTriangle(b, b + 1, b + 3, out);
    mesh.AddTriangle(b, b + 3, b + 2, out);
  }
  // Caps: flat normals, a fan around a centre vertex.
  for (const float y : {-h, h}) {
    const Vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
    const uint32_t centre = mesh.AddVertex({0, y, 0}, n);
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      mesh.AddVertex({std::cos(a) * r, y, std::sin(a) * r}, n);
    }
    for (int i = 0; i < segments; ++i) {
      mesh.AddTriangle(centre, centre + 1 + static_cast<uint32_t>(i), centre + 2 + static_cast<uint32_t>(i), n);
    }
  }
  return mesh;
}

// Needs at least 3 segments and 2 rings; with one ring both pole tests below would skip
// everything.
Mesh Sphere(int segments, int rings) {
  Mesh mesh;
  const float r = 0.5f;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      const Vec3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
      mesh.AddVertex(n * r, n);
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < segments; ++i) {
      // Each ring holds segments + 1 vertices, seam included. With 8 segments, ring 2 and i 3 give
      // a = 21 and b = 30, straight below it.
      const uint32_t a = static_cast<uint32_t>(ring) * row + static_cast<uint32_t>(i);
      const uint32_t b = a + row;
      // Facing the middle of the quad: the poles' degenerate triangles have no normal of their own.
      const Vec3 out = (mesh.normals[a] + mesh.normals[b + 1]).Normalized();
      // All vertices of a pole ring coincide, so the triangle with two corners there has no area
      // and is left out.
      if (ring != 0) mesh.AddTriangle(a, b, a + 1, out);
      if (ring != rings - 1) mesh.AddTriangle(a + 1, b, b + 1, out);
    }
  }
  return mesh;
}

Mesh Quad() {
  Mesh mesh;
  Face(mesh, {0, 0, -1}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
  return mesh;
}

}  // namespace engine::primitives
