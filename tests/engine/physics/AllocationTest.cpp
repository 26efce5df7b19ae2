// A warm machine full of balls allocates nothing per frame: stepping, contact and trigger
// events, and balls going back to their pool and out again. Allocations are counted as
// support/AllocationCounter.h describes.
#include "PhysicsTestScene.h"
#include "support/AllocationCounter.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

using allocation_counter::allocations;
using allocation_counter::counting;

namespace {
// Escapes, so that the compiler cannot drop the allocation the self-check makes.
std::vector<int>* volatile sink = nullptr;
}  // namespace

namespace physics_test {
namespace {

class Pool;

// A ball goes back to its pool when it reaches the collector.
class PooledBall : public engine::Behaviour<PooledBall> {
 public:
  Pool* pool = nullptr;
  int contacts = 0;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& c) override { contacts += c.contactCount; }
};

// Brings pooled balls back at the top, and sends a few live ones back every frame as well, so
// that the pool turns over even while the machine is calm. A hand catches a live ball now and
// then (kinematic, carried) and throws the one it held.
class Pool : public engine::Behaviour<Pool> {
 public:
  std::vector<engine::GameObject*> balls;
  std::vector<engine::GameObject*> idle;
  int next = 0;
  int returned = 0;
  int64_t frame = 0;
  engine::GameObject* held = nullptr;
  int throws = 0;

  void Return(engine::GameObject& ball) {
    if (&ball == held) Throw();
    ball.SetActive(false);
    idle.push_back(&ball);
    ++returned;
  }
  void Throw() {
    held->GetComponent<engine::Rigidbody>()->SetKinematic(false);
    held->GetComponent<engine::Rigidbody>()->SetVelocity({1, 0, 0});
    held = nullptr;
    ++throws;
  }
  void CatchOrThrow() {
    if (held) {
      Throw();
      return;
    }
    engine::GameObject& ball = *balls[static_cast<std::size_t>(frame % static_cast<int>(balls.size()))];
    if (!ball.activeSelf()) return;
    held = &ball;
    held->GetComponent<engine::Rigidbody>()->SetVelocity({});
    held->GetComponent<engine::Rigidbody>()->SetKinematic(true);
  }
  void Update() override {
    ++frame;
    if (frame % 5 == 0) CatchOrThrow();
    if (held) held->transform().SetPosition(held->transform().position() + Vec3{0, 0.01f, 0});
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& ball = *balls[static_cast<std::size_t>(next++ % static_cast<int>(balls.size()))];
      if (ball.activeSelf()) Return(ball);
    }
    for (int i = 0; i < 4 && !idle.empty(); ++i) {
      engine::GameObject& ball = *idle.back();
      idle.pop_back();
      const float x = -3.0f + static_cast<float>((frame * 7 + i * 13) % 60) * 0.1f;
      ball.transform().SetPosition({x, 9.0f, 0.0f});
      ball.SetActive(true);
      ball.GetComponent<engine::Rigidbody>()->SetVelocity({0, -2, 0});
    }
  }
};

void PooledBall::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().name() == "collector") pool->Return(gameObject());
}

TEST_F(PhysicsTest, WarmMachineAllocatesNothingPerFrame) {
  // A zig-zag of thin ramps between glass walls, a pass-through sensor and the collector.
  Box("back", {0, 5, -0.35f}, {8, 12, 0.05f});
  Box("front", {0, 5, 0.35f}, {8, 12, 0.05f});
  for (int i = 0; i < 5; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    Box("ramp", {side * 0.8f, 7.5f - 1.5f * static_cast<float>(i), 0}, {5, 0.05f, 0.7f},
        Quat::AngleAxis(side * 12.0f, {0, 0, 1}));
  }
  TriggerBox("sensor", {0, 4, 0}, {8, 0.5f, 0.7f});
  TriggerBox("collector", {0, -1, 0}, {8, 1, 0.7f});

  engine::GameObject& poolObject = scene().CreateObject("pool");
  Pool& pool = poolObject.AddComponent<Pool>();
  constexpr int kBalls = 120;
  pool.balls.reserve(kBalls);
  pool.idle.reserve(kBalls);
  for (int i = 0; i < kBalls; ++i) {
    engine::GameObject& ball = Ball("ball", {-3.0f + 0.3f * static_cast<float>(i % 20), 9.0f + 0.35f * static_cast<float>(i / 20), 0},
                                    0.12f + 0.01f * static_cast<float>(i % 4));
    ball.AddComponent<PooledBall>().pool = &pool;
    pool.balls.push_back(&ball);
    if (i >= 100) pool.Return(ball);  // 100 in play
  }

  // The counter must see what it is meant to see, or a zero below proves nothing.
  counting = true;
  sink = new std::vector<int>(100);
  counting = false;
  ASSERT_GE(allocations.load(), 2);
  delete sink;

  Frames(600);  // ten seconds at 60 frames a second: every list has met its largest size
  const int64_t stepsBefore = physics().stepCount();
  const int returnedBefore = pool.returned;
  const int throwsBefore = pool.throws;
  allocations = 0;
  counting = true;
  Frames(100);
  counting = false;

  EXPECT_GT(physics().stepCount() - stepsBefore, 80);
  EXPECT_GT(pool.returned - returnedBefore, 150);  // the pool really turned over
  EXPECT_GT(pool.throws - throwsBefore, 5);
  EXPECT_EQ(allocations.load(), 0) << "allocations in 100 warm frames";
  std::printf("[ allocations ] %ld in 100 warm frames (%d balls returned and reused)\n", allocations.load(),
              pool.returned - returnedBefore);
}

}  // namespace
}  // namespace physics_test
