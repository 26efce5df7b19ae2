// One physics step of a machine full of balls: our PhysicsWorld (transform sync, Bullet step,
// contact and trigger events, pool reuse) beside a plain Bullet world stepping the same bodies,
// each with the median, p99 and their ratio over its steps (the tail the library sets alone).
//
// The machine: four floors of tilted thin boards in a walled box, three sensor volumes the
// balls fall through, and a collector at the bottom that sends each ball back to the top (our
// world: the ball's OnTriggerEnter returns it to its pool, which brings it back; plain Bullet:
// a ball below the collector's top is taken out and put back at the top). Balls are spheres of
// 0.15-0.2 m with continuous collision detection, as in the game. Both worlds are warmed up
// for five simulated seconds before timing, so the balls are spread over the machine.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/BulletAllocator.h"
#include "engine/time/Time.h"
#include "support/FrameTimes.h"
#include "support/StockBulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::Quat;
using engine::Vec3;

constexpr float kStep = 0.02f;
constexpr int kWarmSteps = 250;
constexpr std::size_t kTimedSteps = 20'000;  // the steps whose times are kept for the tail
constexpr float kWidth = 16.0f;  // x
constexpr float kDepth = 8.0f;   // z
constexpr float kCollectorTop = 0.0f;

struct Board {
  Vec3 position;
  Vec3 size;
  Quat rotation;
  bool trigger;
};

// The static part of the machine, the same for both worlds.
std::vector<Board> Machine() {
  std::vector<Board> boards;
  const float h = 8.0f;
  boards.push_back({{0, h, -kDepth / 2}, {kWidth, 2 * h, 0.1f}, {}, false});
  boards.push_back({{0, h, kDepth / 2}, {kWidth, 2 * h, 0.1f}, {}, false});
  boards.push_back({{-kWidth / 2, h, 0}, {0.1f, 2 * h, kDepth}, {}, false});
  boards.push_back({{kWidth / 2, h, 0}, {0.1f, 2 * h, kDepth}, {}, false});
  for (int level = 0; level < 4; ++level) {
    for (int col = 0; col < 4; ++col) {
      for (int row = 0; row < 2; ++row) {
        const float tilt = ((level + col + row) % 2 ? 1.0f : -1.0f) * 15.0f;
        const float x = -kWidth / 2 + 2.0f + 4.0f * static_cast<float>(col) + (level % 2 ? 1.0f : -1.0f);
        const float z = -kDepth / 4 + kDepth / 2 * static_cast<float>(row);
        boards.push_back({{x, 2.0f + 2.0f * static_cast<float>(level), z}, {2.6f, 0.05f, 3.0f},
                          Quat::AngleAxis(tilt, {0, 0, 1}), false});
      }
    }
  }
  for (int i = 0; i < 3; ++i) {
    boards.push_back({{-4.0f + 4.0f * static_cast<float>(i), 3.0f + 2.0f * static_cast<float>(i), 0},
                      {4.0f, 0.3f, kDepth}, {}, true});
  }
  boards.push_back({{0, kCollectorTop - 0.5f, 0}, {kWidth, 1.0f, kDepth}, {}, true});
  return boards;
}

struct Spawner {
  std::mt19937 random{7};
  Vec3 Next() {
    std::uniform_real_distribution<float> x(-kWidth / 2 + 0.5f, kWidth / 2 - 0.5f);
    std::uniform_real_distribution<float> y(10.0f, 15.0f);
    std::uniform_real_distribution<float> z(-kDepth / 2 + 0.5f, kDepth / 2 - 0.5f);
    return {x(random), y(random), z(random)};
  }
  float Radius(int i) const { return 0.15f + 0.05f * static_cast<float>(i % 3) / 2.0f; }
};

// ---------------------------------------------------------------- our world

class Pool;

class PooledBall : public engine::Behaviour<PooledBall> {
 public:
  Pool* pool = nullptr;
  void OnTriggerEnter(engine::Collider& other) override;
};

class Pool {
 public:
  std::vector<engine::GameObject*> idle;
  Spawner spawner;
  void Return(engine::GameObject& ball) {
    ball.SetActive(false);
    idle.push_back(&ball);
  }
  void Refill() {
    for (engine::GameObject* ball : idle) {
      ball->transform().SetPosition(spawner.Next());
      ball->SetActive(true);
      ball->GetComponent<engine::Rigidbody>()->SetVelocity({0, -1, 0});
    }
    idle.clear();
  }
};

void PooledBall::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().name() == "collector") pool->Return(gameObject());
}

void BM_PhysicsWorldStep(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  engine::World world;
  engine::Time::SetFixedDeltaTime(kStep);
  engine::PhysicsWorld& physics = world.GetModule<engine::PhysicsWorld>();
  engine::Scene& scene = world.activeScene();
  for (const Board& b : Machine()) {
    const bool collector = b.trigger && b.position.y < kCollectorTop;
    engine::GameObject& o = scene.CreateObject(collector ? "collector" : b.trigger ? "sensor" : "board");
    o.transform().localPosition = b.position;
    o.transform().localRotation = b.rotation;
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.SetSize(b.size);
    box.SetTrigger(b.trigger);
  }
  Pool pool;
  pool.idle.reserve(static_cast<std::size_t>(balls));
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < balls; ++i) {
    engine::GameObject& ball = scene.CreateObject("ball");
    ball.transform().localPosition = pool.spawner.Next();
    ball.AddComponent<engine::SphereCollider>().SetRadius(pool.spawner.Radius(i));
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetCollisionDetectionContinuous(true);
    ball.AddComponent<PooledBall>().pool = &pool;
    bodies.push_back(&body);
  }
  for (int i = 0; i < kWarmSteps; ++i) {
    physics.Step();
    pool.Refill();
  }
  bench_support::FrameTimes times(kTimedSteps);
  for (auto _ : state) {
    times.Time([&] { physics.Step(); });
    pool.Refill();
  }
  times.Report(state);
  int awake = 0;
  for (engine::Rigidbody* b : bodies) awake += b->isActiveAndEnabled() && !b->IsSleeping();
  state.counters["awake"] = awake;
}

// ---------------------------------------------------------------- plain Bullet

btScalar Average(const btCollisionObject* a, const btCollisionObject* b, btScalar (btCollisionObject::*get)() const) {
  return 0.5f * ((a->*get)() + (b->*get)());
}

class PlainBullet {
 public:
  explicit PlainBullet(int balls) {
    // The same allocator and material rules as our world, so that only the wrapper differs.
    engine::phys::BulletAllocator::Install();
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
      return Average(a, b, &btCollisionObject::getFriction);
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
      return Average(a, b, &btCollisionObject::getRestitution);
    };
    stock_ = std::make_unique<bench_support::StockBulletWorld>(btVector3(0, -9.81f, 0));
    world_ = stock_->world.get();
    for (const Board& b : Machine()) {
      auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
      shape->setMargin(std::min(0.04f, 0.25f * std::min({b.size.x, b.size.y, b.size.z})));
      btTransform xf(btQuaternion(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w),
                     btVector3(b.position.x, b.position.y, b.position.z));
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
      info.m_startWorldTransform = xf;
      info.m_friction = 0.6f;
      auto body = std::make_unique<btRigidBody>(info);
      if (b.trigger) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world_->addRigidBody(body.get());
      shapes_.push_back(std::move(shape));
      bodies_.push_back(std::move(body));
    }
    for (int i = 0; i < balls; ++i) {
      const float r = spawner_.Radius(i);
      auto shape = std::make_unique<btSphereShape>(r);
      btVector3 inertia;
      shape->calculateLocalInertia(1.0f, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape.get(), inertia);
      const Vec3 p = spawner_.Next();
      info.m_startWorldTransform.setIdentity();
      info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
      info.m_friction = 0.6f;
      info.m_linearSleepingThreshold = 0.1f;
      info.m_angularSleepingThreshold = 0.2f;
      // 0.05 angular drag as our bodies have it by default, converted the same way.
      info.m_angularDamping = 1.0f - std::pow(1.0f + 0.05f * kStep, -1.0f / kStep);
      auto body = std::make_unique<btRigidBody>(info);
      body->setCcdMotionThreshold(0.5f * r);
      body->setCcdSweptSphereRadius(0.9f * r);
      world_->addRigidBody(body.get());
      balls_.push_back(body.get());
      shapes_.push_back(std::move(shape));
      bodies_.push_back(std::move(body));
    }
  }
  ~PlainBullet() {
    for (auto& body : bodies_) world_->removeRigidBody(body.get());
  }

  void Step() {
    world_->stepSimulation(kStep, 0, kStep);
    for (btRigidBody* ball : balls_) {
      if (ball->getWorldTransform().getOrigin().y() > kCollectorTop) continue;
      world_->removeRigidBody(ball);
      const Vec3 p = spawner_.Next();
      btTransform xf;
      xf.setIdentity();
      xf.setOrigin(btVector3(p.x, p.y, p.z));
      ball->setCenterOfMassTransform(xf);
      ball->setLinearVelocity(btVector3(0, -1, 0));
      ball->setAngularVelocity(btVector3(0, 0, 0));
      world_->addRigidBody(ball);
    }
  }

  int Awake() const {
    int awake = 0;
    for (const btRigidBody* ball : balls_) awake += ball->isActive();
    return awake;
  }

 private:
  Spawner spawner_;
  std::unique_ptr<bench_support::StockBulletWorld> stock_;
  btDiscreteDynamicsWorld* world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> balls_;
};

void BM_PlainBulletStep(benchmark::State& state) {
  PlainBullet world(static_cast<int>(state.range(0)));
  for (int i = 0; i < kWarmSteps; ++i) world.Step();
  bench_support::FrameTimes times(kTimedSteps);
  for (auto _ : state) times.Time([&] { world.Step(); });
  times.Report(state);
  state.counters["awake"] = world.Awake();
}

BENCHMARK(BM_PhysicsWorldStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBulletStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
