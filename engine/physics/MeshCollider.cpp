/*
 * Answers nearest-point questions for a mesh in two ways. A triangle mesh is searched triangle by
 * triangle in world space, keeping the closest candidate; a convex one is rebuilt as a temporary
 * hull and measured against a point-sized probe with GJK. Both setters store their data first and
 * then announce the new shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderRecord.h"
#include "engine/physics/internal/ShapeFactory.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Nearest point of triangle abc to p (Ericson, Real-Time Collision Detection, 5.1.5).
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vec3::Dot(ab, ap), d2 = Vec3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vec3 bp = p - b;
  const float d3 = Vec3::Dot(ab, bp), d4 = Vec3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  // vc, vb and va are unnormalised barycentric weights of c, b and a. One that is zero or negative
  // puts p on or beyond the opposite edge, and the sign tests beside it confine p between that
  // edge's ends.
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const Vec3 cp = p - c;
  const float d5 = Vec3::Dot(ab, cp), d6 = Vec3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // The face case: for a (0,0,0), b (1,0,0), c (0,1,0) and p (0.25, 0.25, 1), va is 0.5, vb and vc
  // are 0.25, and the result is (0.25, 0.25, 0).
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

Vec3 MeshCollider::ClosestPoint(Vec3 position) const {
  if (vertices_.empty()) return WorldCenter();
  const Transform& t = transform();
  if (!convex_) {
    // The first vertex is the answer when there is no complete triangle to search.
    Vec3 best = t.TransformPoint(center() + vertices_[0]);
    float bestDistance = std::numeric_limits<float>::max();
    const auto count = static_cast<int>(vertices_.size());
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round; one or two leftover indices are ignored.
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
      auto vertex = [&](std::size_t k) {
        // Out-of-range indices are pulled to the nearest valid vertex: with 4 vertices, index 9
        // reads vertex 3.
        return t.TransformPoint(center() + vertices_[static_cast<std::size_t>(std::clamp(indices_[k], 0, count - 1))]);
      };
      const Vec3 q = ClosestOnTriangle(position, vertex(i), vertex(i + 1), vertex(i + 2));
      const float d = Vec3::Distance(q, position);
      if (d < bestDistance) {
        bestDistance = d;
        best = q;
      }
    }
    return best;
  }
  phys::ColliderRecord hull;
  phys::ShapeFactory::Build(*this, t.lossyScale(), true, hull);
  // A sphere of zero radius stands for the query point, so the measured distance is not shortened
  // by the probe.
  btSphereShape point(0.0f);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector gjk(static_cast<const btConvexShape*>(hull.shape.get()), &point, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = phys::ToBt(WorldCenter(), WorldRotation());
  input.m_transformB.setIdentity();
  input.m_transformB.setOrigin(phys::ToBt(position));
  btPointCollector output;
  gjk.getClosestPoints(input, output, nullptr);
  if (!output.m_hasResult || output.m_distance <= 0) return position;  // inside the hull
  // The collector's point lies on the probe; step back along the normal onto the hull.
  return phys::FromBt(output.m_pointInWorld + output.m_normalOnBInWorld * output.m_distance);
}

}  // namespace engine
