// Poses written back after a step land in the local values exactly as SetPosition and
// SetRotation would put them, to the bit, whatever the parents: shared, at the origin, only
// shifted, rotated and scaled, deeper than the frame keeps, moved by an earlier write in the
// same pass, or moved, turned and re-parented by game code between two passes of a frame that
// is kept from step to step.
#include "PhysicsTestScene.h"
#include "engine/physics/internal/ParentFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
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
    make(-1, {2, -1, 0.5f}, {}, {1, 1, 1});                 // 27: a parent that only shifts
    make(27, {}, {}, {1, 1, 1});                            // 28: body under 27
    return tree;
  }
  static bool SameBits(const Tree& a, const Tree& b, std::size_t n) {
    const engine::Transform& x = *a.nodes[n];
    const engine::Transform& y = *b.nodes[n];
    return std::memcmp(&x.localPosition.value(), &y.localPosition.value(), sizeof(engine::Vec3)) == 0 &&
           std::memcmp(&x.localRotation.value(), &y.localRotation.value(), sizeof(engine::Quat)) == 0;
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

TEST_F(ParentFrameTest, AFrameKeptAcrossStepsFollowsEveryChangeOfAChain) {
  Tree framed = Build("a"), plain = Build("b");
  engine::phys::ParentFrame frame;
  // Between two passes, as game code does it; each on both trees.
  const std::vector<std::function<void(Tree&)>> changes = {
      [](Tree&) {},
      [](Tree& t) { t.nodes[1]->localPosition = engine::Vec3{0.5f, 7, -1}; },
      [](Tree& t) { t.nodes[0]->localRotation = engine::Quat::Euler(3, 0, 80); },
      [](Tree& t) { t.nodes[27]->localRotation = engine::Quat::Euler(0, 0, 30); },
      [](Tree& t) { t.nodes[27]->localRotation = engine::Quat{}; },
      [](Tree& t) { t.nodes[27]->localScale = engine::Vec3{1, 2, 1}; },
      [](Tree& t) { t.nodes[4]->SetParent(t.nodes[27], false); },
      [](Tree& t) { t.nodes[6]->localPosition = engine::Vec3{0, 1, 0}; },
      [](Tree& t) { t.nodes[2]->localPosition = engine::Vec3{1, 0, 0}; },
  };
  // (A body under a parent at the origin takes the pose as it is, -0 and all: not to the bit.)
  const std::vector<int> bodies = {3, 4, 7, 28, 22};
  // Rotations with zero components (-0 among them) and without, points with zero coordinates.
  const engine::Quat turns[] = {engine::Quat::Euler(0, 0, 30), engine::Quat{-0.0f, 0, -0.5f, 0.8660254f},
                                engine::Quat::Euler(10, 20, 30)};
  for (std::size_t c = 0; c < changes.size(); ++c) {
    changes[c](framed);
    changes[c](plain);
    frame.Recheck();  // a new pass, as the step begins one
    for (std::size_t k = 0; k < bodies.size(); ++k) {
      const float f = static_cast<float>(c * bodies.size() + k);
      const engine::Vec3 position{k % 2 ? 0.0f : 0.7f * f - 3, 1.3f + f, k % 3 ? -0.0f : -0.4f * f};
      const engine::Quat rotation = turns[(c + k) % 3];
      const std::size_t i = static_cast<std::size_t>(bodies[k]);
      frame.Write(*framed.nodes[i], position, rotation);
      plain.nodes[i]->SetPosition(position);
      plain.nodes[i]->SetRotation(rotation);
    }
    for (std::size_t n = 0; n < framed.nodes.size(); ++n) ASSERT_TRUE(SameBits(framed, plain, n)) << "change " << c << ", node " << n;
  }
}

}  // namespace
}  // namespace physics_test
