#pragma once
// A stock physics-library world (support/StockBulletWorld.h) that follows the game's world: after
// every game frame that stepped physics, each body and collider the game's world steps is copied
// into a twin of it (the same shape, mass, material, damping, sleep state, pose and velocities,
// and the same pairs kept apart), and the stock world steps once for each game step. Its step
// time is what the library by itself costs for the same bodies in the same states, with none of
// our world's changes to it.
//
// A twin is made once and kept while its game object stays in the world, so the stock world's
// pairs and contact points live on from step to step as they would in a game built on it. The
// copying is not timed; only the stock world's step is. The game's physics allocator is left
// as the game had it (support/SparesKeeper.h).
//
// The layer matrix and our pair filter's rules (two solids need a moving body among them, a
// trigger a Rigidbody on one side) become the library's collision group and mask bits: one bit
// for every layer in play and kind of object. Parts of one object, and pairs the game switched
// off, are kept apart with the library's ignore list, which leaves the pair in its cache.
#include "support/SparesKeeper.h"
#include "support/StockBulletWorld.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::phys {
class BulletWorld;
}

namespace bench_support {

// What a world holds after a step, summed over the steps looked at.
struct StepLoad {
  double pairs = 0;      // overlapping pairs in the broadphase
  double manifolds = 0;  // pairs touching: a manifold with a contact point
  double awake = 0;      // moving bodies not asleep
  long steps = 0;

  void Add(btDiscreteDynamicsWorld& world);
  double PerStep(double total) const { return steps ? total / static_cast<double>(steps) : 0; }
};

class StockBulletTwin {
 public:
  explicit StockBulletTwin(engine::phys::BulletWorld& game);
  ~StockBulletTwin();
  StockBulletTwin(const StockBulletTwin&) = delete;
  StockBulletTwin& operator=(const StockBulletTwin&) = delete;

  // After a game frame: when the game stepped, the twins take its state and the stock world
  // steps as often.
  void AfterFrame();

  int64_t stepNanos() const { return stepNanos_; }
  // stock_us and stock_ratio for `frames` frames that took `frameSeconds`, and what each world
  // held after a step (game_pairs and twin_pairs, ..._manifolds: pairs touching, ..._awake).
  void Report(benchmark::State& state, long frames, double frameSeconds) const;

 private:
  struct Twin {
    std::unique_ptr<btRigidBody> body;
    const btCollisionShape* shape = nullptr;
    int shapeType = 0;
    int children = 0;  // of a compound
    const void* owner = nullptr;  // the game object
    int group = 0;
    int mask = 0;
    bool isStatic = false;
    uint64_t seen = 0;
    std::vector<const btCollisionObject*> ignored;  // twins it keeps apart from
  };

  void Sync();
  void SyncOne(const btRigidBody& game);
  void Place(Twin& twin, const btRigidBody& game, int group, int mask);
  void SyncIgnored();
  void RemoveGone();
  void RefreshLayers();
  void Step(float dt);

  engine::phys::BulletWorld& game_;
  SparesKeeper spares_;
  std::unique_ptr<StockBulletWorld> stock_;
  std::unordered_map<const btCollisionObject*, Twin> twins_;
  uint64_t sync_ = 0;
  int64_t gameSteps_;
  int64_t stepNanos_ = 0;
  StepLoad gameLoad_, twinLoad_;
  // The layers in play, each given a slot of five bits (one a kind of object), and their rows.
  std::vector<int> layers_;
  std::vector<uint32_t> rows_;
  std::vector<const btCollisionObject*> scratch_;
  std::vector<std::pair<const void*, const btCollisionObject*>> byOwner_;
};

}  // namespace bench_support
