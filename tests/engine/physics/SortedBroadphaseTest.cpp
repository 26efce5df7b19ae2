// Rays and sweeps are shown the objects whose boxes meet the path's box, in the order of the
// boxes' right ends, however few of the sorted ends the walk looks at: boxes narrow and wide,
// moved across the line between the two, removed, outside the world, and paths short, wide,
// swept, spanning everything or outside it all.
#include "engine/physics/internal/SortedBroadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace physics_test {
namespace {

using engine::phys::SortedBroadphase;

struct Box {
  btVector3 min, max;
};

struct Recorder : btBroadphaseRayCallback {
  std::vector<const btBroadphaseProxy*> seen;
  bool process(const btBroadphaseProxy* proxy) override {
    seen.push_back(proxy);
    return true;
  }
};

struct Path {
  btVector3 from, to, shapeMin, shapeMax;
};

class SortedBroadphaseTest : public ::testing::Test {
 protected:
  SortedBroadphase broadphase{btVector3(-64, -64, -64), btVector3(64, 64, 64), 512};
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  std::vector<btBroadphaseProxy*> live;

  void Add(const Box& box) {
    live.push_back(broadphase.createProxy(box.min, box.max, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher));
  }
  void Remove(std::size_t i) {
    broadphase.destroyProxy(live[i], &dispatcher);
    live.erase(live.begin() + static_cast<long>(i));
  }
  void Move(std::size_t i, const Box& box) { broadphase.setAabb(live[i], box.min, box.max, &dispatcher); }

  // What a walk along every sorted end would hand over.
  std::vector<const btBroadphaseProxy*> Expected(const Path& path) const {
    btVector3 low = path.from, high = path.from;
    low.setMin(path.to);
    high.setMax(path.to);
    low += path.shapeMin;
    high += path.shapeMax;
    std::vector<const SortedBroadphase::Handle*> met;
    for (const btBroadphaseProxy* proxy : live) {
      if (TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax)) {
        met.push_back(static_cast<const SortedBroadphase::Handle*>(proxy));
      }
    }
    std::sort(met.begin(), met.end(), [](auto* a, auto* b) { return a->m_maxEdges[0] < b->m_maxEdges[0]; });
    return {met.begin(), met.end()};
  }

  void ExpectSameAsFullWalk(const std::vector<Path>& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      Recorder recorder;
      broadphase.rayTest(paths[i].from, paths[i].to, recorder, paths[i].shapeMin, paths[i].shapeMax);
      EXPECT_EQ(recorder.seen, Expected(paths[i])) << "path " << i;
    }
  }
};

const btVector3 kNone(0, 0, 0);
const btVector3 kBall(0.1f, 0.1f, 0.1f);

// Short rays and sweeps among the boxes, one across the whole world and beyond, one outside it.
std::vector<Path> SomePaths(std::mt19937& random) {
  std::uniform_real_distribution<float> at(-10, 10), step(-0.6f, 0.6f);
  std::vector<Path> paths;
  for (int i = 0; i < 60; ++i) {
    const btVector3 from(at(random), at(random), step(random));
    const btVector3 to = from + btVector3(step(random), step(random) * 4, 0);
    paths.push_back({from, to, i % 2 ? -kBall : kNone, i % 2 ? kBall : kNone});
  }
  paths.push_back({btVector3(-100, -100, -1), btVector3(100, 100, 1), kNone, kNone});
  paths.push_back({btVector3(80, 0, 0), btVector3(90, 0, 0), -kBall, kBall});
  return paths;
}

TEST_F(SortedBroadphaseTest, WalkNearThePathHandsOverWhatTheWholeWalkWould) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(-10, 10), size(0.05f, 0.4f);
  ExpectSameAsFullWalk(SomePaths(random));  // an empty world

  auto ball = [&] {
    const btVector3 centre(at(random), at(random), 0), half(size(random), size(random), 0.1f);
    return Box{centre - half, centre + half};
  };
  for (int i = 0; i < 200; ++i) Add(ball());
  Add({btVector3(-12, -10.5f, -1), btVector3(12, -10, 1)});    // a floor wider than any path
  Add({btVector3(-3, 2, -1), btVector3(4, 2.2f, 1)});          // a long board
  Add({btVector3(9.9f, -11, -1), btVector3(10.2f, 11, 1)});    // a tall wall
  Add({btVector3(-200, 5, -1), btVector3(-150, 6, 1)});        // outside the world
  Add({btVector3(-1, -1, -1), btVector3(-1, -1, -1)});         // a point
  for (int i = 0; i < 3; ++i) Add({btVector3(2, 0, 0), btVector3(2.3f, 1, 0)});  // the same ends
  ExpectSameAsFullWalk(SomePaths(random));

  // Balls roll on, some growing wide on either axis and narrow again; a few leave the world for good.
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < 200; i += 3) {
      Box box = ball();
      if (static_cast<int>(i % 7) == round) box.max += i % 2 ? btVector3(3, 0, 0) : btVector3(0, 3, 0);
      Move(i, box);
    }
    for (int i = 0; i < 10; ++i) Remove(static_cast<std::size_t>(random() % live.size()));
    ExpectSameAsFullWalk(SomePaths(random));
  }
}

}  // namespace
}  // namespace physics_test
