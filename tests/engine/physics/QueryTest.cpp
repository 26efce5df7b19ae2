// Overlap, sweep and ray queries, and the nearest point of each collider shape.
#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace physics_test {
namespace {

using ::testing::UnorderedElementsAreArray;

// Checks sphere overlaps, sphere sweeps and rays against one small scene that the fixture builds
// anew for each test: two solid boxes, a ball on layer 3 and a trigger box. Each test compares the
// reported colliders and distances with values that follow from the positions and sizes set in the
// constructor, so moving an object there changes the expected numbers below. Bit turns a layer
// number into a mask, and triggers are reported only where a call asks for them. Only the sweep
// test steps the world before it asks.
constexpr uint32_t Bit(int layer) { return 1u << layer; }

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    box = &Box("box", {0, 0, 0}, {1, 1, 1});
    ball = &Ball("ball", {2, 0, 0});
    // The sweep test runs a step before it measures, and its numbers need the ball still at x = 2,
    // y = 0.
    Body(*ball).SetUseGravity(false);
    ball->layer = 3;
    // Spans z from 1 to 2, so a ray coming down the z axis meets it before the box, whose face is
    // at z = 0.5.
    gate = &TriggerBox("gate", {0, 0, 1.5f}, {1, 1, 1});
    far = &Box("far", {10, 0, 0}, {1, 1, 1});
  }
  engine::Collider* C(engine::GameObject* o) { return o->GetComponent<engine::Collider>(); }

  engine::GameObject* box;
  engine::GameObject* ball;
  engine::GameObject* gate;
  engine::GameObject* far;
};

TEST_F(QueryTest, OverlapSphereFindsWhatItTouches) {
  struct Case {
    uint32_t mask;
    bool triggers;
    std::vector<engine::GameObject*> found;
  };
  // The sphere at (1, 0, 0), radius 1.3, reaches the box (0.5 away), the ball (0.8) and the
  // gate (1.12), not the far box.
  for (const Case& c : {Case{engine::PhysicsWorld::kAllLayers, false, {box, ball}},
                        Case{engine::PhysicsWorld::kAllLayers, true, {box, ball, gate}},
                        Case{~Bit(3), true, {box, gate}}, Case{Bit(3), false, {ball}}}) {
    std::vector<engine::Collider*> expected;
    for (engine::GameObject* o : c.found) expected.push_back(C(o));
    EXPECT_THAT(physics().OverlapSphere({1, 0, 0}, 1.3f, c.mask, c.triggers), UnorderedElementsAreArray(expected));
    // Starts as 16 null entries. The match below passes only if the call also cuts the vector down
    // to the number found.
    std::vector<engine::Collider*> into(16);
    EXPECT_EQ(physics().OverlapSphere({1, 0, 0}, 1.3f, into, c.mask, c.triggers), static_cast<int>(expected.size()));
    EXPECT_THAT(into, UnorderedElementsAreArray(expected));
  }
  // Before any step too: enabled objects are put in place for the query.
  EXPECT_EQ(physics().stepCount(), 0);
}

TEST_F(QueryTest, SphereCastAllReturnsEveryHitSortedByDistance) {
  engine::GameObject& second = Box("second", {4, 0, 0}, {1, 1, 1});
  engine::GameObject& third = Box("third", {6, 0.6f, 0}, {1, 1, 1});  // only grazed: top of the sphere
  Box("aside", {4, 3, 0}, {1, 1, 1});
  // A trigger across the path, from x = 4.9 to 5.1. The default call must leave it out, and the
  // call that asks for triggers counts it as the sixth hit.
  TriggerBox("sensor", {5, 0, 0}, {0.2f, 4, 4});
  Steps(1);
  // From just left of the box (overlapping it), along +x, radius 0.25.
  const auto hits = engine::Physics::SphereCastAll({-0.6f, 0, 0}, 0.25f, {1, 0, 0}, 20.0f);
  ASSERT_EQ(hits.size(), 5u);
  EXPECT_EQ(hits[0].collider, C(box));
  // The sphere starts over x = -0.85 to -0.35 and the box begins at -0.5, so a hit that overlaps
  // at the start is reported at distance 0 and not skipped.
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[1].collider, C(ball));
  // Centres are 2 - (-0.6) = 2.6 apart. Taking off the ball's radius 0.2 and the sphere's 0.25
  // leaves 2.15 of travel.
  EXPECT_NEAR(hits[1].distance, 2.6f - 0.2f - 0.25f, 1e-3f);
  EXPECT_EQ(hits[1].rigidbody, &Body(*ball));
  ExpectNear(hits[1].point, {1.8f, 0, 0}, 1e-3f, "ball point");
  ExpectNear(hits[1].normal, {-1, 0, 0}, 1e-3f, "ball normal");
  EXPECT_EQ(hits[2].collider, C(&second));
  EXPECT_NEAR(hits[2].distance, 4.1f - 0.25f, 1e-3f);
  ExpectNear(hits[2].normal, {-1, 0, 0}, 1e-3f, "box normal");
  EXPECT_EQ(hits[3].collider, C(&third));
  EXPECT_EQ(hits[4].collider, C(far));
  EXPECT_NEAR(hits[4].distance, 9.5f + 0.6f - 0.25f, 1e-3f);
  EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(),
                             [](const auto& a, const auto& b) { return a.distance < b.distance; }));
  EXPECT_EQ(physics().SphereCastAll({-0.6f, 0, 0}, 0.25f, {1, 0, 0}, 20.0f, ~0u, true).size(), 6u);
  // The limit applies to the sphere's travel: the box at 0 and the ball at 2.15 are within 3, the
  // second box at 3.85 is not.
  EXPECT_EQ(physics().SphereCastAll({-0.6f, 0, 0}, 0.25f, {1, 0, 0}, 3.0f).size(), 2u);
}

TEST_F(QueryTest, RaycastHitsTheNearestCollider) {
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, C(box));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ExpectNear(hit.normal, {-1, 0, 0}, 1e-4f, "normal");
  EXPECT_FALSE(physics().Raycast({-5, 0, 0}, {1, 0, 0}, hit, 4.0f));
  // The mask lets the ray pass through the nearer box to the ball, whose near side is at x = 1.8,
  // hence 6.8 from x = -5.
  ASSERT_TRUE(physics().Raycast({-5, 0, 0}, {1, 0, 0}, hit, 100.0f, Bit(3)));
  EXPECT_EQ(hit.collider, C(ball));
  EXPECT_NEAR(hit.distance, 6.8f, 1e-3f);
  EXPECT_FALSE(physics().Raycast({0, 0, 5}, {0, 0, -1}, hit, 3.2f));  // the gate is a trigger
  EXPECT_TRUE(physics().Raycast({0, 0, 5}, {0, 0, -1}, hit, 3.2f, engine::PhysicsWorld::kAllLayers, true));
}

}  // namespace
}  // namespace physics_test
