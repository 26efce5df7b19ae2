#pragma once
// engine/physics/MeshCollider: a triangle mesh, or the convex hull of its vertices.
//
// A non-convex mesh is for static geometry (a machine's housing); on a dynamic Rigidbody it is
// treated as its convex hull and a warning is logged. A non-convex mesh reports contacts near
// its surface only: a trigger made of one does not see what is deep inside it.
//
// ClosestPoint: for a convex mesh it is the GJK distance to the hull, which includes the hull's
// 1 cm collision margin and is good to about a millimetre; for a triangle mesh it is the exact
// nearest point of the nearest triangle (a mesh has no inside, so a point is never "inside").
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

class MeshCollider : public Behaviour<MeshCollider, Collider> {
 public:
  MeshCollider() : Behaviour<MeshCollider, Collider>(Shape::Mesh) {}

  // Vertices in the object's local space; three indices per triangle (ignored when convex).
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  Vec3 ClosestPoint(Vec3 position) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> indices_;
  bool convex_ = false;
};

}  // namespace engine
