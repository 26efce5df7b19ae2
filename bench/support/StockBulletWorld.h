#pragma once
// The physics library's world as it comes: its default collision configuration and dispatcher
// (no algorithms of our own), its bounding-volume-tree broadphase, its sequential-impulse solver,
// every setting at the library's default. The yardstick the benchmarks hold our world against.
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace bench_support {

struct StockBulletWorld {
  explicit StockBulletWorld(const btVector3& gravity) {
    world->setGravity(gravity);
  }
  StockBulletWorld(const StockBulletWorld&) = delete;
  StockBulletWorld& operator=(const StockBulletWorld&) = delete;

  // In the order they are built; torn down in reverse.
  std::unique_ptr<btDefaultCollisionConfiguration> config = std::make_unique<btDefaultCollisionConfiguration>();
  std::unique_ptr<btCollisionDispatcher> dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  std::unique_ptr<btDbvtBroadphase> broadphase = std::make_unique<btDbvtBroadphase>();
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  std::unique_ptr<btDiscreteDynamicsWorld> world =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
};

}  // namespace bench_support
