// Contact events: what each side is told, and bodies made of several colliders.
#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Follows one contact from landing to lift-off. The order matters: the floor hears each event
// before the ball does, and the entries of collisions are picked by that order.
TEST_F(PhysicsTest, BallLandingOnAFloorTellsBothSidesAboutTheContact) {
  engine::GameObject& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  engine::GameObject& ball = Ball("ball", {0, 1.2f, 0});  // falls 1 m: about 4.4 m/s on impact
  Log(floor);
  Log(ball);
  Steps(100);
  ASSERT_GE(events.size(), 2u);
  EXPECT_THAT(std::vector(events.begin(), events.begin() + 2),
              ElementsAre("floor.CollisionEnter(ball)", "ball.CollisionEnter(floor)"));
  EXPECT_THAT(std::vector(events.begin() + 2, events.end()), ::testing::Each(HasSubstr("CollisionStay")));

  const engine::Collision& toFloor = collisions[0];
  const engine::Collision& toBall = collisions[1];
  EXPECT_EQ(toBall.collider, floor.GetComponent<engine::Collider>());
  // The floor has a collider but no rigidbody, so the ball is given a null one; code that handles
  // a collision has to expect that.
  EXPECT_EQ(toBall.rigidbody, nullptr);
  EXPECT_EQ(toFloor.collider, ball.GetComponent<engine::Collider>());
  EXPECT_EQ(toFloor.rigidbody, &Body(ball));
  ASSERT_GE(toBall.contactCount, 1);
  ASSERT_EQ(toFloor.contactCount, toBall.contactCount);
  for (int i = 0; i < toBall.contactCount; ++i) {
    const engine::ContactPoint& b = toBall.GetContact(i);
    const engine::ContactPoint& f = toFloor.GetContact(i);
    // The ball is told the floor's surface and a normal pushing it up; the floor the reverse.
    EXPECT_NEAR(b.point.y, 0.0f, 0.01f);
    EXPECT_NEAR(b.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(f.normal.y, -1.0f, 1e-3f);
    // Each side is given the point on the other's surface, and the two differ by the separation
    // along the normal. With a separation of -0.002 the ball's surface lies 2 mm below the
    // floor's.
    EXPECT_NEAR(f.point.y, b.point.y + b.separation, 1e-4f);
    EXPECT_LE(b.separation, 0.005f);
    EXPECT_EQ(b.separation, f.separation);
  }
  // A fall of 1 m gives sqrt(19.62), about 4.43 m/s. Each side is told its own velocity less the
  // other's, as it was on impact: downward for the ball and upward for the floor. The tolerance
  // leaves room for the fixed steps.
  const float impact = std::sqrt(2.0f * 9.81f * 1.0f);
  EXPECT_NEAR(toBall.relativeVelocity.y, -impact, 0.25f);
  EXPECT_NEAR(toFloor.relativeVelocity.y, impact, 0.25f);

  events.clear();
  // Moving the ball away ends the contact in the next step. The exit is still told to both sides,
  // but with no contact points left.
  ball.transform().SetPosition({0, 5, 0});
  Steps(1);
  EXPECT_THAT(events, ElementsAre("floor.CollisionExit(ball)", "ball.CollisionExit(floor)"));
  EXPECT_EQ(collisions.back().contactCount, 0);
}

TEST_F(PhysicsTest, ACompoundBodyReportsTheChildThatTouched) {
  engine::GameObject& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  Log(floor);
  engine::GameObject& bell = scene().CreateObject("dumbbell");
  bell.transform().localPosition = {0, 1, 0};
  // The turn puts the left ball's centre at y 0.75 and the right one's at 1.25, so the left ball
  // is sure to land first and the first collision has a known collider.
  bell.transform().localRotation = Quat::AngleAxis(30, {0, 0, 1});  // the -x end is lower
  auto& left = bell.AddComponent<engine::SphereCollider>();
  left.SetRadius(0.2f);
  left.SetCenter({-0.5f, 0, 0});
  auto& right = bell.AddComponent<engine::SphereCollider>();
  right.SetRadius(0.2f);
  right.SetCenter({0.5f, 0, 0});
  bell.AddComponent<engine::Rigidbody>();
  Steps(150);

  ASSERT_FALSE(collisions.empty());
  // The collider names the part that touched, while the rigidbody stands for the whole dumbbell.
  EXPECT_EQ(collisions[0].collider, &left);
  EXPECT_EQ(collisions[0].rigidbody, &Body(bell));
  // It tips over onto both balls and lies level, its centre of mass between them.
  EXPECT_NEAR(Body(bell).centerOfMass().x, 0.0f, 1e-5f);
  // Both centres end up one radius above the floor, which shows that the body lies level.
  EXPECT_NEAR(bell.transform().TransformPoint(left.center()).y, 0.2f, 0.02f);
  EXPECT_NEAR(bell.transform().TransformPoint(right.center()).y, 0.2f, 0.02f);
}

TEST_F(PhysicsTest, BallRestsOnTopOfEveryKindOfStaticShape) {
  // Each floor's top face is at y = 0, built with the object's scale where it has one.
  struct Floor {
    const char* name;
    // A std::function rather than a plain function pointer, because the hull's lambda captures the
    // cube's points by reference.
    std::function<void(engine::GameObject&)> build;
    float restHeight;  // of the ball's centre
  };
  const std::vector<Vec3> cube{{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                               {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {0.5f, 0.5f, 0.5f}};
  const Floor floors[] = {
      {"scaled box",
       [](engine::GameObject& o) {
         o.transform().localPosition = {0, -0.25f, 0};
         o.transform().localScale = {10, 0.5f, 10};
         o.AddComponent<engine::BoxCollider>();
       },
       0.2f},
      {"cylinder",
       [](engine::GameObject& o) {
         o.transform().localPosition = {0, -0.5f, 0};
         auto& c = o.AddComponent<engine::CylinderCollider>();
         c.SetRadius(5);
         c.SetHeight(1);
       },
       0.2f},
      {"capsule on its side",
       [](engine::GameObject& o) {
         // The capsule lies along z, so its top is one radius above its centre: -1 + 1 = 0.
         o.transform().localPosition = {0, -1, 0};
         auto& c = o.AddComponent<engine::CapsuleCollider>();
         c.SetDirection(engine::CapsuleCollider::Axis::Z);
         c.SetRadius(1);
         c.SetHeight(10);
       },
       0.2f},
      {"triangle mesh",
       [](engine::GameObject& o) {
         o.AddComponent<engine::MeshCollider>().SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                        {0, 1, 2, 0, 2, 3});
       },
       0.2f},
      {"scaled convex hull",
       [&](engine::GameObject& o) {
         o.transform().localPosition = {0, -0.5f, 0};
         // The points reach 0.5 up and the y scale is 1, so with the centre at -0.5 the top face
         // is at 0, before the margin is added.
         o.transform().localScale = {10, 1, 10};
         auto& m = o.AddComponent<engine::MeshCollider>();
         m.SetMesh(cube, {});
         m.SetConvex(true);
       },
       0.21f},  // the hull's 1 cm margin
  };
  for (const Floor& f : floors) {
    engine::GameObject& floor = scene().CreateObject(f.name);
    f.build(floor);
    engine::GameObject& ball = Ball("ball", {0, 1, 0});
    Steps(100);
    EXPECT_NEAR(ball.transform().position().y, f.restHeight, 0.005f) << f.name;
    // Both objects go before the next round, since all the floors are built around the same spot
    // and a leftover would hold up the next ball.
    engine::DestroyImmediate(ball);
    engine::DestroyImmediate(floor);
  }
}

// Only trigger callbacks, and a collision callback that a subclass inherits.
class CountsTriggers : public engine::Behaviour<CountsTriggers> {
 public:
  // The body can stay empty: what counts for hears() is that the callback is overridden.
  void OnTriggerStay(engine::Collider&) override {}
};
class HearsCollisionEnds : public engine::Behaviour<HearsCollisionEnds> {
 public:
  void OnCollisionExit(const engine::Collision&) override {}
};
// Overrides nothing itself and names its base as the second template argument, so its flag has to
// come from the callback it inherits.
class InheritsCollisionEnds : public engine::Behaviour<InheritsCollisionEnds, HearsCollisionEnds> {};

TEST_F(PhysicsTest, ObjectsKnowWhichPhysicsEventsTheirComponentsHandle) {
  using C = engine::Component;
  engine::GameObject& object = scene().CreateObject("object");
  EXPECT_EQ(object.AddComponent<engine::BoxCollider>().hears(), 0);
  EXPECT_EQ(object.AddComponent<engine::Rigidbody>().hears(), 0);
  EXPECT_EQ(object.AddComponent<CountsTriggers>().hears(), C::kHearsTriggers | C::kHearsTriggerStay);
  auto& inherited = object.AddComponent<InheritsCollisionEnds>();
  EXPECT_EQ(inherited.hears(), C::kHearsCollisions);  // no Stay: a resting contact is not delivered each step
  EXPECT_EQ(object.AddComponent<EventLog>().hears(), C::kHearsEverything);
  // The object's flags combine those of its components, so a single component that hears
  // everything is enough to set them all.
  EXPECT_EQ(object.hears(), C::kHearsEverything);

  engine::Destroy(*object.GetComponent<EventLog>());
  engine::Destroy(inherited);
  // The flags are read again after a step has run. With the log and the inherited listener gone,
  // what CountsTriggers hears is left, so the object's flags must shrink as well as grow.
  Steps(1);
  EXPECT_EQ(object.hears(), C::kHearsTriggers | C::kHearsTriggerStay);
}

TEST_F(PhysicsTest, AListenerAddedDuringAContactHearsItBegin) {
  engine::GameObject& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  Ball("ball", {0, 0.5f, 0});
  Steps(60);  // resting, with nobody listening
  // The contact is already old when the listener arrives, yet the floor must be told of an enter
  // first. A handler can thus rely on seeing the beginning before any stay.
  Log(floor);
  Steps(3);
  EXPECT_THAT(Collapsed(events), ElementsAre("floor.CollisionEnter(ball)", "floor.CollisionStay(ball)"));
}

}  // namespace
}  // namespace physics_test
