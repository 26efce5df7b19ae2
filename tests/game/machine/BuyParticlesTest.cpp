/*
 * Checks the pool of upgrade bursts: SpawnNew takes one from the front of the queue and plays it
 * under the holder, and the burst goes back to the end when its lifetime is over or it is switched
 * off. The queue holds only idle bursts, so its size shows whether one was lost or returned twice.
 */
#include "engine/render/ParticleSystem.h"
#include "game/machine/BuyParticle.h"
#include "game/machine/BuyParticlesSpawner.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BuyParticlesTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    auto& object = scene().CreateObject("spawner");
    object.SetActive(false);
    spawner = &object.AddComponent<BuyParticlesSpawner>();
    holder = &scene().CreateObject("holder", &object.transform());
    auto& burst = scene().CreateObject("burst");
    burst.SetActive(false);
    burst.AddComponent<BuyParticle>().lifeTime = 0.5f;
    burst.AddComponent<engine::ParticleSystem>();
    spawner->particle = &burst;
    spawner->parent = &holder->transform();
    object.SetActive(true);
    Frames(1);
  }
  // Bursts at rest may stay under the holder, so only active children count.
  int Playing() const {
    int n = 0;
    for (const engine::Transform* t : holder->transform().children()) n += t->gameObject().activeSelf();
    return n;
  }
  // Looks without taking: this is the burst the following SpawnNew will play.
  BuyParticle* Next() const { return spawner->queue.front(); }

  BuyParticlesSpawner* spawner = nullptr;
  engine::GameObject* holder = nullptr;
};

TEST_F(BuyParticlesTest, PoolGrowsOnlyWhenEveryBurstIsPlaying) {
  EXPECT_EQ(spawner->madeCount(), 10u);
  EXPECT_EQ(spawner->queue.size(), 10u);
  EXPECT_EQ(Playing(), 0);
  // Ten come from the pool and two are made new; the second dozen below needs none.
  for (int i = 0; i < 12; ++i) spawner->SpawnNew();
  EXPECT_EQ(spawner->madeCount(), 12u);
  EXPECT_EQ(Playing(), 12);
  Seconds(0.6);  // past lifeTime, in real time
  EXPECT_EQ(Playing(), 0);
  EXPECT_EQ(spawner->queue.size(), 12u);
  for (int i = 0; i < 12; ++i) spawner->SpawnNew();
  EXPECT_EQ(spawner->madeCount(), 12u);
}

TEST_F(BuyParticlesTest, BurstsRunOnRealTimeAndComeBackInOrder) {
  engine::Time::SetTimeScale(0);  // a frozen game still plays its upgrade bursts out
  BuyParticle* oldest = Next();
  spawner->SpawnNew();
  EXPECT_EQ(oldest->GetComponent<engine::ParticleSystem>()->playCount(), 1);
  Seconds(0.6);
  EXPECT_FALSE(oldest->gameObject().activeSelf());
  // Back at the end of the queue: the other nine go first.
  for (int i = 0; i < 9; ++i) EXPECT_NE(spawner->queue.pop(), oldest);
  // Ten in the pool less the nine just popped leaves only the oldest.
  EXPECT_EQ(spawner->queue.pop(), oldest);
}

TEST_F(BuyParticlesTest, SwitchedOffEarlyOrWithItsParentItComesBackOnce) {
  BuyParticle* a = Next();
  spawner->SpawnNew();
  a->gameObject().SetActive(false);
  EXPECT_EQ(spawner->queue.size(), 10u);

  BuyParticle* b = Next();
  spawner->SpawnNew();
  // The burst's own active flag is still on here; only its parent went off.
  holder->SetActive(false);
  EXPECT_EQ(spawner->queue.size(), 10u);
  holder->SetActive(true);
  EXPECT_FALSE(b->gameObject().activeSelf());  // pooled, not replaying
  // Outlasts the 0.5 s lifetime, so a leftover timer returning a burst again would make eleven.
  Seconds(1);
  EXPECT_EQ(spawner->queue.size(), 10u);
}

}  // namespace
