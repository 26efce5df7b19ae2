// The nearest point of each collider shape, placed with an offset, a turn and a scale.
#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace physics_test {
namespace {

struct Probe {
  Vec3 query;
  Vec3 expected;
};

// The query is printed with a failure because one call runs several probes, and the line number
// alone would not tell which one failed.
void ExpectClosest(const engine::Collider& collider, const std::vector<Probe>& probes, float tolerance) {
  for (const Probe& p : probes) {
    const Vec3 got = engine::Physics::ClosestPoint(p.query, collider);
    EXPECT_NEAR(got.x, p.expected.x, tolerance) << p.query.x << "," << p.query.y << "," << p.query.z;
    EXPECT_NEAR(got.y, p.expected.y, tolerance) << p.query.x << "," << p.query.y << "," << p.query.z;
    EXPECT_NEAR(got.z, p.expected.z, tolerance) << p.query.x << "," << p.query.y << "," << p.query.z;
  }
}

TEST_F(PhysicsTest, ClosestPointOnATurnedScaledOffsetBox) {
  // Local x is stretched twice and turned onto world -z; the centre (0.5, 0, 0) lands at
  // (1, 2, 2). The box covers x 0.5..1.5, y 1.5..2.5, z 1..3.
  engine::GameObject& o = Box("box", {1, 2, 3}, {1, 1, 1}, Quat::AngleAxis(90, {0, 1, 0}));
  // The scale also stretches the centre offset: 0.5 becomes 1, and the turn takes it from z 3 to z
  // 2. The half width of 0.5 becomes 1 as well, which gives z 1 to 3.
  o.transform().localScale = {2, 1, 1};
  auto& box = *o.GetComponent<engine::BoxCollider>();
  box.SetCenter({0.5f, 0, 0});
  ExpectClosest(box,
                {{{5, 2, 2}, {1.5f, 2, 2}},
                 {{1, 2, 10}, {1, 2, 3}},
                 {{0, 0, 0}, {0.5f, 1.5f, 1}},
                 {{1, 2.2f, 2.5f}, {1, 2.2f, 2.5f}}},  // inside: itself
                1e-5f);
  // The bounds are aligned to the world axes, so the stretched side must show up in z and not in
  // x.
  const engine::Bounds b = box.bounds();
  EXPECT_NEAR(b.min.x, 0.5f, 1e-4f);
  EXPECT_NEAR(b.max.z, 3.0f, 1e-4f);
  EXPECT_NEAR(b.size().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, ClosestPointOnASphereUsesItsLargestScale) {
  engine::GameObject& o = scene().CreateObject("sphere");
  o.transform().localPosition = {0, 1, 0};
  o.transform().localScale = {1, 3, 1};
  auto& sphere = o.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(0.5f);  // 1.5 once scaled
  // The second query is (3, 4, 0) away from the centre, a distance of 5. Scaled to the radius of
  // 1.5 that is (0.9, 1.2, 0), and with the centre at y 1 the answer is (0.9, 2.2, 0). The last
  // query is inside and comes back unchanged.
  ExpectClosest(sphere, {{{0, 1, 5}, {0, 1, 1.5f}}, {{3, 5, 0}, {0.9f, 2.2f, 0}}, {{0.5f, 1, 0}, {0.5f, 1, 0}}}, 1e-5f);
}

TEST_F(PhysicsTest, ClosestPointOnACapsuleAndACylinder) {
  engine::GameObject& c = scene().CreateObject("capsule");
  auto& capsule = c.AddComponent<engine::CapsuleCollider>();
  capsule.SetDirection(engine::CapsuleCollider::Axis::X);
  capsule.SetRadius(0.5f);
  // The height includes the round ends: 3 less two radii of 0.5 leaves a core of length 2.
  capsule.SetHeight(3.0f);  // core segment x -1..1
  // The query (3, 3, 0) is nearest to the core's end at (1, 0, 0), an offset of (2, 3) with length
  // sqrt(13). The factor k shortens that offset to the radius.
  const float k = 0.5f / std::sqrt(13.0f);
  ExpectClosest(capsule,
                {{{5, 0, 0}, {1.5f, 0, 0}}, {{0, 4, 0}, {0, 0.5f, 0}}, {{3, 3, 0}, {1 + 2 * k, 3 * k, 0}},
                 {{0.9f, 0.1f, 0}, {0.9f, 0.1f, 0}}},
                1e-5f);

  engine::GameObject& y = scene().CreateObject("cylinder");
  y.transform().localPosition = {10, 0, 0};
  auto& cylinder = y.AddComponent<engine::CylinderCollider>();
  cylinder.SetRadius(1.0f);
  cylinder.SetHeight(2.0f);
  // The cylinder covers x 9 to 11 and y -1 to 1. The query beyond both the side and the cap lands
  // on the rim at (11, 1, 0).
  ExpectClosest(cylinder,
                {{{13, 0, 0}, {11, 0, 0}}, {{10, 5, 0}, {10, 1, 0}}, {{13, 5, 0}, {11, 1, 0}}, {{10.5f, 0.5f, 0}, {10.5f, 0.5f, 0}}},
                1e-5f);
}

TEST_F(PhysicsTest, ClosestPointOnMeshes) {
  const std::vector<Vec3> cube{{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                               {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {0.5f, 0.5f, 0.5f}};
  engine::GameObject& h = scene().CreateObject("hull");
  auto& hull = h.AddComponent<engine::MeshCollider>();
  // No triangles are given, since the convex hull is made from the points alone.
  hull.SetMesh(cube, {});
  hull.SetConvex(true);
  // The hull carries its 1 cm collision margin.
  ExpectClosest(hull, {{{3, 0.1f, 0.2f}, {0.51f, 0.1f, 0.2f}}, {{0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f}}}, 2e-3f);

  engine::GameObject& q = scene().CreateObject("quad");
  q.transform().localPosition = {0, -2, 0};
  auto& quad = q.AddComponent<engine::MeshCollider>();
  quad.SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3});
  // The quad is a surface without an inside, so queries from above and from below both land on y
  // -2. The one beside it stops at the edge, x 1.
  ExpectClosest(quad, {{{0.2f, 1, 0.3f}, {0.2f, -2, 0.3f}}, {{3, -2, 0}, {1, -2, 0}}, {{0, -3, 0}, {0, -2, 0}}}, 1e-5f);
}

}  // namespace
}  // namespace physics_test
