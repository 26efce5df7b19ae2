// Colliders on a layer that meets no layer are left out of the step and seen by queries only:
// they answer queries as if they were stepped, and take part in the step again as soon as the
// matrix or their layer lets them meet something.
#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace physics_test {
namespace {

constexpr int kApart = 31;  // meets no layer
constexpr int kMachineLayer = 5;
constexpr uint32_t kAll = engine::PhysicsWorld::kAllLayers;

class QueryOnlyTest : public PhysicsTest {
 protected:
  QueryOnlyTest() {
    for (int layer = 0; layer < 32; ++layer) physics().IgnoreLayerCollision(kApart, layer);
  }

  // A trigger sphere on a kinematic body two levels below `parent`, as a collectable's tap shape.
  engine::GameObject& TapShape(engine::GameObject& parent, const std::string& name) {
    auto& badge = scene().CreateObject(name + " badge", &parent.transform());
    auto& tap = scene().CreateObject(name, &badge.transform());
    tap.layer = kApart;
    auto& sphere = tap.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.3f);
    sphere.SetTrigger(true);
    tap.AddComponent<engine::Rigidbody>().SetKinematic(true);
    return tap;
  }

  // Every hit of a sweep across the scene along +x, as "name@distance".
  std::vector<std::string> Sweep(Vec3 from) {
    std::vector<std::string> out;
    for (const auto& hit : engine::Physics::SphereCastAll(from, 0.1f, {1, 0, 0}, 50.0f, kAll, true)) {
      out.push_back(hit.collider->gameObject().name() + "@" + std::to_string(hit.distance));
    }
    return out;
  }
};

TEST_F(QueryOnlyTest, ATapShapeOnAFallingBallIsFoundWhereTheBallIsNow) {
  engine::GameObject& ball = Ball("ball", {0, 5, 0});
  engine::GameObject& tap = TapShape(ball, "tap");
  engine::GameObject& gate = TriggerBox("gate", {0, 3, 0}, {4, 0.5f, 4});
  Log(gate);
  Log(tap);
  Steps(1);
  for (int step = 0; step < 40; ++step) {
    Steps(1);
    const Vec3 at = ball.transform().position();
    // A tap from the front: the shape is met first, its body's own (empty) shape never.
    const auto hits = engine::Physics::SphereCastAll(at - Vec3{0, 0, 5}, 0.1f, {0, 0, 1}, 10.0f, 1u << kApart, true);
    ASSERT_EQ(hits.size(), 1u) << "step " << step;
    EXPECT_EQ(hits[0].collider->gameObject().name(), "tap");
    EXPECT_NEAR(hits[0].distance, 5 - 0.3f - 0.1f, 1e-4f) << "step " << step;
    EXPECT_THAT(engine::Physics::OverlapSphere(at, 0.05f, 1u << kApart, true),
                ::testing::ElementsAre(tap.GetComponent<engine::Collider>()));
  }
  // The ball fell through the gate; its tap shape, meeting nothing, told nobody.
  EXPECT_LT(ball.transform().position().y, 2.0f);
  EXPECT_THAT(Collapsed(events), ::testing::ElementsAre("gate.TriggerEnter(ball)", "gate.TriggerStay(ball)",
                                                        "gate.TriggerExit(ball)"));
}

TEST_F(QueryOnlyTest, QueriesSeeTheSameHitsWhetherTheObjectsAreSteppedOrNot) {
  Box("wall", {3, 0, 0}, {1, 2, 2});
  engine::GameObject& post = Box("post", {6, 0, 0}, {0.5f, 2, 2});
  post.layer = kApart;
  engine::GameObject& slider = Box("slider", {9, 0, 0}, {0.5f, 2, 2});
  slider.layer = kApart;
  slider.AddComponent<engine::Rigidbody>().SetKinematic(true);
  engine::GameObject& sensor = TriggerBox("sensor", {12, 0, 0}, {0.5f, 2, 2});
  sensor.layer = kApart;
  engine::GameObject& ball = Ball("ball", {15, 0, 0});
  Body(ball).SetUseGravity(false);
  TapShape(ball, "tap");
  Steps(1);
  slider.transform().SetPosition({10, 0, 0});
  post.transform().SetRotation(Quat::AngleAxis(30, {0, 1, 0}));
  const auto seenApart = Sweep({0, 0, 0});
  ASSERT_EQ(seenApart.size(), 6u);

  // An empty layer that meets theirs: every one of them is stepped again, and seen alike.
  physics().IgnoreLayerCollision(kApart, 30, false);
  EXPECT_EQ(Sweep({0, 0, 0}), seenApart);
  Steps(1);
  EXPECT_EQ(Sweep({0, 0, 0}), seenApart);

  physics().IgnoreLayerCollision(kApart, 30);
  slider.transform().SetPosition({9, 0, 0});
  Steps(1);
  const auto movedBack = Sweep({0, 0, 0});
  ASSERT_EQ(movedBack.size(), 6u);
  EXPECT_NE(movedBack, seenApart);  // the slider is where its Transform went
  EXPECT_EQ(movedBack[2].substr(0, 7), "slider@");
}

TEST_F(QueryOnlyTest, AColliderWhoseLayerMeetsSomethingAgainTakesPartInTheNextStep) {
  engine::GameObject& gate = TriggerBox("gate", {0, 0, 0}, {2, 2, 2});
  gate.layer = kApart;
  Log(gate);
  engine::GameObject& floor = Box("floor", {0, -1.5f, 0}, {4, 1, 4});
  floor.layer = kApart;
  engine::GameObject& ball = Ball("ball", {0, 0, 0});
  ball.layer = kMachineLayer;
  Steps(10);
  EXPECT_THAT(events, ::testing::IsEmpty());

  gate.layer = kMachineLayer;
  floor.layer = kMachineLayer;
  Steps(30);
  EXPECT_THAT(Collapsed(events), ::testing::ElementsAre("gate.TriggerEnter(ball)", "gate.TriggerStay(ball)"));
  EXPECT_NEAR(ball.transform().position().y, -1.0f + 0.2f, 0.01f);  // it landed on the floor
}

TEST_F(QueryOnlyTest, PooledAndMovedKinematicBodiesAreSeenWhereTheyAreNow) {
  engine::GameObject& holder = scene().CreateObject("holder");
  engine::GameObject& tap = TapShape(holder, "tap");
  Steps(2);
  tap.transform().parent()->gameObject().SetActive(false);
  const Vec3 down{0, -1, 0};
  EXPECT_THAT(engine::Physics::SphereCastAll({0, 5, 0}, 0.1f, down, 10.0f, kAll, true), ::testing::IsEmpty());

  // Taken from the pool somewhere else: found there before any step.
  holder.transform().SetPosition({4, 0, 0});
  tap.transform().parent()->gameObject().SetActive(true);
  auto hits = engine::Physics::SphereCastAll({4, 5, 0}, 0.1f, down, 10.0f, kAll, true);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 5 - 0.3f - 0.1f, 1e-4f);

  // A kinematic move lands on the Transform at the step, as for a stepped body.
  Body(tap).MovePosition({4, 1, 0});
  Steps(1);
  EXPECT_EQ(tap.transform().position(), (Vec3{4, 1, 0}));
  EXPECT_EQ(Body(tap).position(), (Vec3{4, 1, 0}));
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({4, 5, 0}, down, hit, 10.0f, kAll, true));
  EXPECT_NEAR(hit.distance, 4 - 0.3f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
