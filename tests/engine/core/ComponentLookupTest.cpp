// A kept lookup answers what a fresh GetComponent would: for another object, once the
// component is gone (never a pointer to a destroyed one), and once one is added again.
#include "engine/core/ComponentLookup.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class Marker : public engine::Behaviour<Marker> {};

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

}  // namespace
