// A kept lookup answers what a fresh GetComponent would: for another object, once the
// component is gone (never a pointer to a destroyed one), and once one is added again.
#include "engine/core/ComponentLookup.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class Marker : public engine::Behaviour<Marker> {};
class Tagged : public Marker {};  // a class derived from a Behaviour's class
struct Named {
  virtual ~Named() = default;
};
class Both : public engine::Behaviour<Both>, public Named {};  // and an interface beside

class ComponentLookupTest : public testing_support::WorldFixture {};

TEST_F(ComponentLookupTest, FollowsTheObjectAndItsComponents) {
  engine::GameObject& first = scene().CreateObject("first");
  engine::GameObject& second = scene().CreateObject("second");
  Marker& onFirst = first.AddComponent<Marker>();
  engine::ComponentLookup<Marker> lookup;
  EXPECT_EQ(lookup.In(nullptr), nullptr);
  EXPECT_EQ(lookup.In(&first), &onFirst);
  EXPECT_EQ(lookup.In(&second), nullptr);
  Marker& onSecond = second.AddComponent<Marker>();
  EXPECT_EQ(lookup.In(&second), &onSecond);
  EXPECT_EQ(lookup.In(&first), &onFirst);
  engine::Destroy(onFirst);
  Frames(1);  // a component goes at the end of the frame
  EXPECT_EQ(lookup.In(&first), nullptr);
  Marker& again = first.AddComponent<Marker>();
  EXPECT_EQ(lookup.In(&first), &again);
}

// What GetComponent finds by a class's base, a derived class or an interface is what the
// language's cast would find, in the object's order.
TEST_F(ComponentLookupTest, FindsComponentsByTheirClassesAndTheirBases) {
  engine::GameObject& object = scene().CreateObject("object");
  Both& both = object.AddComponent<Both>();
  auto& sphere = object.AddComponent<engine::SphereCollider>();
  Tagged& tagged = object.AddComponent<Tagged>();
  auto& box = object.AddComponent<engine::BoxCollider>();
  EXPECT_EQ(object.GetComponent<engine::Collider>(), &sphere);
  EXPECT_EQ(object.GetComponent<engine::BoxCollider>(), &box);
  EXPECT_EQ(object.GetComponent<Marker>(), &tagged);
  EXPECT_EQ(object.GetComponent<Tagged>(), &tagged);
  EXPECT_EQ(object.GetComponent<Named>(), &both);
  EXPECT_EQ(object.GetComponent<engine::Component>(), &both);
  std::vector<engine::Collider*> colliders;
  object.GetComponentsInChildren(colliders);
  EXPECT_EQ(colliders, (std::vector<engine::Collider*>{&sphere, &box}));
  engine::GameObject& plain = scene().CreateObject("plain");
  plain.AddComponent<Marker>();
  EXPECT_EQ(plain.GetComponent<Tagged>(), nullptr);
  EXPECT_EQ(plain.GetComponent<engine::Collider>(), nullptr);
  EXPECT_EQ(plain.GetComponent<Named>(), nullptr);
}

}  // namespace
