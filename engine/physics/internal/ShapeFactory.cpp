/*
 * Turns a collider's dimensions and scale into a Bullet shape stored on its record, together with
 * an inner radius and a volume for the shapes that have an extent. Build drops the old shape, then
 * handles spheres, boxes, capsules and cylinders itself and passes meshes to BuildMesh. The record
 * owns the result, including the vertex and index storage that a triangle mesh shape goes on
 * reading.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderRecord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::phys {
namespace {

// Floor for radii and half-extents, so that a zero size still gives a shape with some thickness
// and a volume above zero.
constexpr float kMinDimension = 1e-4f;
constexpr float kDefaultMargin = 0.04f;
constexpr float kHullMargin = 0.01f;
constexpr float kPi = std::numbers::pi_v<float>;

// Half the thinnest half-extent at most, so the rounded core never turns inside out.
float MarginFor(float thinnestHalfExtent) { return std::min(kDefaultMargin, 0.5f * thinnestHalfExtent); }

void BuildMesh(const MeshCollider& mesh, Vec3 scale, bool convex, ColliderRecord& r) {
  // The bounds start inside out so that the first vertex replaces both ends.
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (Vec3 v : mesh.vertices()) {
    const Vec3 s = Vec3::Scale(v, scale);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y), std::min(lo.z, s.z)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y), std::max(hi.z, s.z)};
  }
  // Whole triangles only: 10 indices make 3 triangles, and the last index is dropped when they are
  // copied below.
  const std::size_t triangles = mesh.indices().size() / 3;
  if (mesh.vertices().empty() || (!convex && triangles == 0)) {
    r.shape = std::make_unique<btEmptyShape>();
    r.convexShape = false;
    return;
  }
  const Vec3 half = (hi - lo) * 0.5f;
  // The volume is that of the bounding box, not of the mesh itself. Bounds of 2 by 1 by 4 have
  // half-extents 1, 0.5 and 2, which gives 8, and an inner radius of 0.25 below.
  r.volume = 8.0f * std::max(half.x, kMinDimension) * std::max(half.y, kMinDimension) *
             std::max(half.z, kMinDimension);
  r.innerRadius = 0.5f * MinComponent(half);
  if (convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are then worked out once after the last point
    // instead of for every point.
    for (Vec3 v : mesh.vertices()) hull->addPoint(ToBt(Vec3::Scale(v, scale)), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    r.shape = std::move(hull);
    r.convexShape = true;
    return;
  }
  r.meshVertices.clear();
  for (Vec3 v : mesh.vertices()) {
    const Vec3 s = Vec3::Scale(v, scale);
    r.meshVertices.insert(r.meshVertices.end(), {s.x, s.y, s.z});
  }
  r.meshIndices.assign(mesh.indices().begin(), mesh.indices().begin() + static_cast<std::ptrdiff_t>(triangles * 3));
  const int vertexCount = static_cast<int>(mesh.vertices().size());
  // Bullet reads vertices by these indices unchecked, so a bad one is pulled into range: with 4
  // vertices, 7 becomes 3.
  for (int& index : r.meshIndices) index = std::clamp(index, 0, vertexCount - 1);
  // The array only points into meshIndices and meshVertices, so neither vector may be resized or
  // freed while the shape is in use.
  r.meshArray = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(triangles), r.meshIndices.data(), static_cast<int>(3 * sizeof(int)), vertexCount,
      r.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  r.shape = std::make_unique<btBvhTriangleMeshShape>(r.meshArray.get(), true);
  r.convexShape = false;
}

}  // namespace

void ShapeFactory::Build(const Collider& collider, Vec3 scale, bool forceConvex, ColliderRecord& r) {
  // The shape goes before the mesh array because a triangle mesh shape holds a plain pointer to
  // it.
  r.shape.reset();
  r.meshArray.reset();
  r.convexShape = true;
  // These solids are symmetric, so a mirrored scale changes nothing for them; meshes are given the
  // signed scale instead.
  const Vec3 s = Abs(scale);
  switch (collider.shape()) {
    case Collider::Shape::Sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(collider);
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) becomes
      // 1.5.
      const float radius = std::max(sphere.radius() * MaxComponent(s), kMinDimension);
      r.shape = std::make_unique<btSphereShape>(radius);
      r.innerRadius = radius;
      r.volume = 4.0f / 3.0f * kPi * radius * radius * radius;
      break;
    }
    case Collider::Shape::Box: {
      const auto& box = static_cast<const BoxCollider&>(collider);
      const Vec3 size = Vec3::Scale(Abs(box.size()), s);
      const Vec3 half{std::max(size.x * 0.5f, kMinDimension), std::max(size.y * 0.5f, kMinDimension),
                      std::max(size.z * 0.5f, kMinDimension)};
      auto shape = std::make_unique<btBoxShape>(ToBt(half));
      // A half-extent of 0.0025 gets a margin of 0.00125, while one of 0.5 gets the full 0.04.
      shape->setMargin(MarginFor(MinComponent(half)));
      r.shape = std::move(shape);
      r.innerRadius = MinComponent(half);
      r.volume = 8.0f * half.x * half.y * half.z;
      break;
    }
    case Collider::Shape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      const float radius = std::max(capsule.ScaledRadius(), kMinDimension);
      // Bullet measures a capsule's height between the centres of its caps, so the radius is not
      // part of it.
      const float segment = 2.0f * capsule.ScaledHalfSegment();
      switch (capsule.direction()) {
        case CapsuleCollider::Axis::X: r.shape = std::make_unique<btCapsuleShapeX>(radius, segment); break;
        case CapsuleCollider::Axis::Y: r.shape = std::make_unique<btCapsuleShape>(radius, segment); break;
        case CapsuleCollider::Axis::Z: r.shape = std::make_unique<btCapsuleShapeZ>(radius, segment); break;
      }
      r.innerRadius = radius;
      // A cylinder of the segment's length plus one whole sphere for the two caps, with the common
      // factor taken out.
      r.volume = kPi * radius * radius * (segment + 4.0f / 3.0f * radius);
      break;
    }
    case Collider::Shape::Cylinder: {
      const auto& cylinder = static_cast<const CylinderCollider&>(collider);
      // The cylinder stands along Y, so only X and Z widen it. Radius 0.5 and height 2 at scale
      // (2, 3, 1) give a radius of 1 and a half height of 3.
      const float radius = std::max(std::fabs(cylinder.radius()) * std::max(s.x, s.z), kMinDimension);
      const float halfHeight = std::max(std::fabs(cylinder.height()) * s.y * 0.5f, kMinDimension);
      auto shape = std::make_unique<btCylinderShape>(btVector3(radius, halfHeight, radius));
      shape->setMargin(MarginFor(std::min(radius, halfHeight)));
      r.shape = std::move(shape);
      r.innerRadius = std::min(radius, halfHeight);
      r.volume = kPi * radius * radius * 2.0f * halfHeight;
      break;
    }
    case Collider::Shape::Mesh: {
      const auto& mesh = static_cast<const MeshCollider&>(collider);
      BuildMesh(mesh, scale, mesh.convex() || forceConvex, r);
      break;
    }
  }
  // Records the signed scale this shape was built for and clears the dirty mark, on every path
  // including an empty mesh.
  r.builtScale = scale;
  r.shapeDirty = false;
}

}  // namespace engine::phys
