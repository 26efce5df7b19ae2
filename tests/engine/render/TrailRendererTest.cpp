// Trails: the ring of recent places, emptied on switch-off, and one draw per trail material.
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/TrailRenderer.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {
using engine::TrailRenderer;
using engine::Vec3;

// Feeds positions straight into trails and checks what each one remembers, then builds a frame to
// see how trails are drawn. Sample 0 is the newest place and higher indices go back in time. Moves
// that are too short are dropped, very long ones restart the trail, and each remaining sample
// becomes one instance in a batch shared by trails of the same material.
class TrailRendererTest : public testing_support::WorldFixture {
 protected:
  TrailRenderer& Trail() {
    auto& object = scene().CreateObject("ball");
    object.transform().localPosition = {0, 0, 10};
    return object.AddComponent<TrailRenderer>();
  }
};

TEST_F(TrailRendererTest, TheRingKeepsTheLastSamplesNewestFirstAndSkipsTinyMoves) {
  TrailRenderer& trail = Trail();
  trail.minDistance = 0.05f;
  // Steps of 0.1 clear the 0.05 minimum, so each call stores a sample and the last five push out
  // the first five.
  for (int i = 0; i < TrailRenderer::kCapacity + 5; ++i) trail.Sample({static_cast<float>(i) * 0.1f, 0, 10});
  ASSERT_EQ(trail.sampleCount(), TrailRenderer::kCapacity);
  const int last = TrailRenderer::kCapacity + 4;
  for (int i = 0; i < TrailRenderer::kCapacity; ++i) {
    EXPECT_FLOAT_EQ(trail.sample(i).x, static_cast<float>(last - i) * 0.1f);
  }
  trail.Sample({static_cast<float>(last) * 0.1f + 0.01f, 0, 10});  // resting: no new sample
  EXPECT_FLOAT_EQ(trail.sample(0).x, static_cast<float>(last) * 0.1f);
}

TEST_F(TrailRendererTest, SwitchingOffOrJumpingFarEmptiesTheTrail) {
  TrailRenderer& trail = Trail();
  trail.Sample({0, 0, 10});
  trail.Sample({0.5f, 0, 10});
  trail.gameObject().SetActive(false);
  EXPECT_EQ(trail.sampleCount(), 0);
  trail.gameObject().SetActive(true);
  EXPECT_EQ(trail.sampleCount(), 0) << "a pooled ball comes back with no streak";
  trail.Sample({0, 0, 10});
  // The jump is three times the break distance from the previous sample; the old streak goes and
  // the landing place is the one sample left.
  trail.Sample({0, trail.breakDistance * 3, 10});
  EXPECT_EQ(trail.sampleCount(), 1) << "a teleport starts a new trail";
}

TEST_F(TrailRendererTest, AllTrailsOfOneMaterialAreOneBatch) {
  scene().CreateObject("camera").AddComponent<engine::Camera>();
  // The trail made here just to copy its material stays in the scene, but it has no samples and so
  // adds no batch.
  auto shared = std::make_shared<engine::Material>(*Trail().material);
  for (int t = 0; t < 50; ++t) {
    TrailRenderer& trail = Trail();
    trail.material = shared;
    for (int i = 0; i < 4; ++i) trail.Sample({static_cast<float>(t), static_cast<float>(i) * 0.2f, 10});
  }
  engine::FrameBuilder builder;
  engine::FrameDrawList frame;
  builder.Build(*world, frame);
  ASSERT_EQ(frame.scene.transparent.size(), 1u);
  // Each sample is an instance: 50 trails of 4 samples give 200.
  EXPECT_EQ(frame.scene.transparent[0].instanceCount, 50u * 4u);
  EXPECT_EQ(engine::FrameBuilder::Count(frame).drawCalls, 1);
  // Steady play reuses the storage: a second frame does not grow it.
  const auto* before = frame.scene.instances.data();
  builder.Build(*world, frame);
  EXPECT_EQ(frame.scene.instances.data(), before);
}

TEST_F(TrailRendererTest, ALongTrailKeepsItsOwnLengthAndNoMoreThanTheMaximum) {
  for (const auto& [asked, kept] : {std::pair{40, 40}, std::pair{TrailRenderer::kMaxLength + 20, TrailRenderer::kMaxLength}}) {
    TrailRenderer& trail = Trail();
    trail.length = asked;
    for (int i = 0; i < 200; ++i) trail.Sample({static_cast<float>(i) * 0.1f, 0, 10});
    ASSERT_EQ(trail.sampleCount(), kept);
    EXPECT_FLOAT_EQ(trail.sample(0).x, 19.9f);
    // With 40 kept out of 200, samples 160 to 199 remain, so the oldest lies at x = 16.0 and the
    // newest at 19.9.
    EXPECT_FLOAT_EQ(trail.sample(kept - 1).x, static_cast<float>(200 - kept) * 0.1f);
  }
}
}  // namespace
