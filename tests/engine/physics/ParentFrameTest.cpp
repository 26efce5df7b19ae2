// Poses written back after a step land in the local values exactly as SetPosition and
// SetRotation would put them, whatever the parents: shared, at the origin, rotated and scaled,
// deeper than the frame keeps, or moved by an earlier write in the same pass.
#include "PhysicsTestScene.h"
#include "engine/physics/internal/ParentFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace physics_test {
namespace {

class ParentFrameTest : public PhysicsTest {
 protected:
  // Two copies of one tree: the frame writes into the first, the plain setters into the second.
  struct Tree {
    std::vector<engine::Transform*> nodes;
  };
  Tree Build(const std::string& tag) {
    Tree tree;
    auto make = [&](int parent, engine::Vec3 p, engine::Vec3 degrees, engine::Vec3 s) {
      engine::GameObject& o = scene().CreateObject(tag + std::to_string(tree.nodes.size()));
      if (parent >= 0) o.transform().SetParent(tree.nodes[static_cast<std::size_t>(parent)], false);
      o.transform().localPosition = p;
      o.transform().localRotation = engine::Quat::Euler(degrees.x, degrees.y, degrees.z);
      o.transform().localScale = s;
      tree.nodes.push_back(&o.transform());
    };
    make(-1, {1.5f, -2, 0.25f}, {10, 20, 30}, {2, 2, 2});   // 0: rotated, scaled root
    make(0, {0.3f, 0.1f, -4}, {0, 45, 0}, {1, 0.5f, 1});    // 1: a parent below it
    make(-1, {}, {}, {1, 1, 1});                            // 2: a parent at the origin
    make(1, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});               // 3: body under 1
    make(1, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});               // 4: body under 1
    make(2, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});               // 5: body under 2
    make(1, {1, 0, 0}, {5, 0, 0}, {1, 1, 1});               // 6: body under 1 with a child
    make(6, {0, 2, 0}, {0, 0, 0}, {1, 1, 1});               // 7: body under 6
    int parent = 0;
    for (int i = 0; i < 9; ++i) {                           // 8..16: a chain deeper than kept
      make(parent, {0.1f, 0, 0}, {0, 3, 0}, {1, 1, 1});
      parent = static_cast<int>(tree.nodes.size()) - 1;
    }
    make(parent, {}, {}, {1, 1, 1});                        // 17: body at its end
    for (int i = 0; i < 4; ++i) make(0, {static_cast<float>(i), 0, 0}, {0, 0, 7.0f * i}, {1, 1, 1});  // 18..21
    for (int i = 0; i < 4; ++i) make(18 + i, {}, {}, {1, 1, 1});  // 22..25: one body under each
    make(3, {0, 0.5f, 0}, {}, {1, 1, 1});                   // 26: the looks of body 3, not a body
    return tree;
  }
};

TEST_F(ParentFrameTest, WritesTheSameLocalValuesAsTheSetters) {
  Tree framed = Build("a"), plain = Build("b");
  engine::phys::ParentFrame frame;
  // Bodies in the order of a pass: shared parents, a parent written just before its child,
  // parents changing back and forth, more parents than the frame keeps.
  const std::vector<int> order = {3, 4, 5, 6, 7, 3, 17, 5, 22, 23, 24, 25, 3, 22, 4, 6, 7};
  for (std::size_t k = 0; k < order.size(); ++k) {
    const float f = static_cast<float>(k);
    const engine::Vec3 position{0.7f * f - 3, 1.3f + f, -0.4f * f};
    const engine::Quat rotation = engine::Quat::Euler(11 * f, -7 * f, 3 * f);
    const std::size_t i = static_cast<std::size_t>(order[k]);
    frame.Write(*framed.nodes[i], position, rotation);
    plain.nodes[i]->SetPosition(position);
    plain.nodes[i]->SetRotation(rotation);
    for (std::size_t n = 0; n < framed.nodes.size(); ++n) {
      ASSERT_EQ(framed.nodes[n]->localPosition.value(), plain.nodes[n]->localPosition.value()) << "write " << k << ", node " << n;
      ASSERT_EQ(framed.nodes[n]->localRotation.value(), plain.nodes[n]->localRotation.value()) << "write " << k << ", node " << n;
    }
  }
}

}  // namespace
}  // namespace physics_test
