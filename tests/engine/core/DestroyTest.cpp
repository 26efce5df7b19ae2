// Destroying objects: a destroy started from another's OnDestroy reaches every object of both
// trees, and a warm world destroys without allocating (only the freed objects go).
#include "engine/core/World.h"
#include "support/AllocationCounter.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

int destroyCalls = 0;

class Counted : public engine::Behaviour<Counted> {
 public:
  engine::GameObject* alsoDestroy = nullptr;
  void OnDestroy() override {
    ++destroyCalls;
    if (alsoDestroy) engine::DestroyImmediate(*alsoDestroy);
  }
};

class DestroyTest : public testing_support::WorldFixture {
 protected:
  // A root with `children` children, each with one grandchild, all counted.
  engine::GameObject& Tree(int children) {
    engine::GameObject& root = scene().CreateObject("root");
    root.AddComponent<Counted>();
    for (int i = 0; i < children; ++i) {
      engine::GameObject& child = scene().CreateObject("child", &root.transform());
      child.AddComponent<Counted>();
      scene().CreateObject("grandchild", &child.transform()).AddComponent<Counted>();
    }
    return root;
  }
};

TEST_F(DestroyTest, ADestroyFromOnDestroyReachesBothTreesWhole) {
  engine::GameObject& first = Tree(3);
  engine::GameObject& second = Tree(4);
  // The first tree's first child destroys the second tree while the first is being walked.
  first.transform().GetChild(0)->gameObject().GetComponent<Counted>()->alsoDestroy = &second;
  Frames(1);
  destroyCalls = 0;
  engine::Destroy(first);
  Frames(1);
  EXPECT_EQ(destroyCalls, 7 + 9);
  EXPECT_EQ(scene().Find("root"), nullptr);
  EXPECT_EQ(scene().Find("grandchild"), nullptr);
}

TEST_F(DestroyTest, AWarmWorldDestroysWithoutAllocating) {
  for (int round = 0; round < 3; ++round) {
    engine::GameObject& tree = Tree(5);
    Frames(1);
    allocation_counter::allocations = 0;
    allocation_counter::counting = true;
    engine::Destroy(tree);
    Frames(1);
    allocation_counter::counting = false;
    if (round > 0) {
      EXPECT_EQ(allocation_counter::allocations.load(), 0) << "round " << round;
    }
  }
}

}  // namespace
