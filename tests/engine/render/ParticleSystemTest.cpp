// Particle systems: what a play emits, how particles move and die, and how they are batched.
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks what a particle system emits, how its particles move and die, and how the frame builder
// batches them. The fixture puts a system on a new object. Some tests then advance it by hand with
// Simulate, while others build a draw list and read the batches from it, so no window is needed.
// The settings are filled in before Play, because a burst is emitted within that call.
class ParticleSystemTest : public testing_support::WorldFixture {
 protected:
  engine::ParticleSystem& System(engine::Vec3 at) {
    auto& object = scene().CreateObject("sparks");
    object.transform().localPosition = at;
    return object.AddComponent<engine::ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, ABurstFliesUpFallsBackAndIsGoneAfterItsLifetime) {
  auto& sparks = System({0, 2, 0});
  sparks.burstCount = 20;
  sparks.lifetime = 1.0f;
  sparks.Play();
  ASSERT_EQ(sparks.aliveCount(), 20);
  sparks.Simulate(0.1f);
  for (int i = 0; i < sparks.aliveCount(); ++i) EXPECT_GT(sparks.particle(i).position.y, 2.0f) << "thrown up";
  // Brings the age to 0.7 s, short of the 1 s lifetime, so there are still particles whose
  // velocity can be read.
  for (int i = 0; i < 6; ++i) sparks.Simulate(0.1f);
  // Starts high so that the check below fails if no particle is left.
  float lowest = 100;
  for (int i = 0; i < sparks.aliveCount(); ++i) lowest = std::min(lowest, sparks.particle(i).velocity.y);
  EXPECT_LT(lowest, 0.0f) << "gravity turns them round";
  // Takes the age to 1.1 s, past the lifetime.
  sparks.Simulate(0.4f);
  EXPECT_EQ(sparks.aliveCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionStopsAtTheFixedCapacity) {
  auto& sparks = System({});
  sparks.burstCount = engine::ParticleSystem::kCapacity * 2;
  sparks.Play();
  // Each call asks for twice the capacity. The surplus is dropped, and a second burst on a full
  // system adds nothing.
  sparks.Play();
  EXPECT_EQ(sparks.aliveCount(), engine::ParticleSystem::kCapacity);
}

TEST_F(ParticleSystemTest, ARainEmitsAtItsRateInsideItsAreaUntilStopped) {
  auto& rain = System({0, 10, 0});
  rain.burstCount = 0;
  rain.rate = 20;
  rain.loop = true;
  // Far longer than the test runs, so no particle dies and the count equals the number emitted.
  rain.lifetime = 100;
  // With no speed and no gravity, particles stay where they were emitted, so their positions show
  // the area itself.
  rain.speed = 0;
  rain.gravity = 0;
  // The extents reach to both sides of the object: x stays within 3 of it, and the 0 for y keeps
  // each particle at exactly 10.
  rain.area = {3, 0, 1};
  rain.Play();
  for (int i = 0; i < 10; ++i) rain.Simulate(0.1f);
  // Ten steps of 0.1 s at 20 a second make 20. The tolerance of 1 allows for rounding in the
  // summed steps.
  EXPECT_NEAR(rain.aliveCount(), 20, 1);
  for (int i = 0; i < rain.aliveCount(); ++i) {
    EXPECT_LE(std::abs(rain.particle(i).position.x), 3.0f);
    EXPECT_EQ(rain.particle(i).position.y, 10.0f);
  }
  rain.Stop();
  const int before = rain.aliveCount();
  // A second more would have added about 20 particles. Stop ends the emission but leaves the
  // living ones alone.
  rain.Simulate(1.0f);
  EXPECT_EQ(rain.aliveCount(), before);
}

TEST_F(ParticleSystemTest, AllSystemsOfOneMaterialAreOneBlendedBatch) {
  scene().CreateObject("camera").AddComponent<engine::Camera>();
  auto& a = System({0, 0, 5});
  auto& b = System({1, 0, 5});
  auto& own = System({2, 0, 5});
  // Its own renderer brings another material, which keeps this system out of the batch the other
  // two share.
  own.gameObject().AddComponent<engine::ParticleRenderer>();
  for (auto* s : {&a, &b, &own}) {
    s->burstCount = 5;
    s->Play();
  }
  Frames(1);
  engine::FrameBuilder builder;
  engine::FrameDrawList frame;
  builder.Build(*world, frame);
  EXPECT_TRUE(frame.scene.opaque.empty());
  ASSERT_EQ(frame.scene.transparent.size(), 2u) << "the default material and the renderer's";
  // Three bursts of five. Adding up both batches keeps the check independent of their order.
  EXPECT_EQ(frame.scene.transparent[0].instanceCount + frame.scene.transparent[1].instanceCount, 15u);
  // Switched off, a system draws nothing and comes back empty.
  a.gameObject().SetActive(false);
  b.gameObject().SetActive(false);
  // The same draw list is used again, so Build has to replace the earlier batches and not add to
  // them. With a and b off, only the batch of the third system is left.
  builder.Build(*world, frame);
  ASSERT_EQ(frame.scene.transparent.size(), 1u);
  a.gameObject().SetActive(true);
  EXPECT_EQ(a.aliveCount(), 0);
}

}  // namespace

namespace {
TEST_F(ParticleSystemTest, ASystemUnderACanvasIsDrawnInTheInterfaceNotTheScene) {
  scene().CreateObject("camera").AddComponent<engine::Camera>();
  auto& canvas = scene().CreateObject("canvas");
  canvas.AddComponent<engine::Canvas>();
  // Being a child of the canvas is what moves the system from the scene to the interface.
  auto& object = scene().CreateObject("burst", &canvas.transform());
  auto& sparks = object.AddComponent<engine::ParticleSystem>();
  sparks.burstCount = 10;
  sparks.Play();
  EXPECT_TRUE(sparks.inCanvas());
  engine::FrameBuilder builder;
  engine::FrameDrawList frame;
  builder.Build(*world, frame);
  EXPECT_TRUE(frame.scene.transparent.empty());
  EXPECT_TRUE(frame.scene.instances.empty());
  // One quad for each particle of the burst.
  EXPECT_EQ(frame.ui.quadCount(), 10u);
  EXPECT_EQ(engine::FrameBuilder::Count(frame).drawCalls, 1) << "inside the one interface call";
}
}  // namespace
