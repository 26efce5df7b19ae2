// Building a frame on the CPU: what gets batched with what, and what a frame costs in calls.
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using engine::Color;
using engine::PrimitiveType;

// Places renderers in a world, runs the frame builder over it and inspects the draw list that
// comes out: how many batches, how many instances in each, in what order and with which colours.
// The fixture puts a camera in the scene before each test, since without an active one the scene
// list stays empty. The builder and its frame are members that live for a whole test, so repeated
// builds go through the same storage. Tests therefore read either the returned scene or the frame
// member after a build, and both are the same object.
class SceneBatcherTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override { scene().CreateObject("camera").AddComponent<engine::Camera>(); }

  // The material is shared, not copied: renderers given the same pointer can land in one batch,
  // and a test can later compare a batch's material with its own pointer.
  engine::MeshRenderer& Renderer(PrimitiveType shape, std::shared_ptr<engine::Material> material, engine::Vec3 at) {
    auto& object = scene().CreateObject("thing");
    object.transform().localPosition = at;
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::Primitive(shape);
    renderer.material = std::move(material);
    return renderer;
  }

  // The reference points into the frame member, so the next build changes what an earlier result
  // shows.
  const engine::SceneDrawList& Build() {
    builder.Build(*world, frame);
    return frame.scene;
  }

  engine::FrameBuilder builder;
  engine::FrameDrawList frame;
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
};

TEST_F(SceneBatcherTest, ManyRenderersOfOneMeshAndMaterialAreOneBatchWithTheirOwnColours) {
  for (int i = 0; i < 300; ++i) {
    // The 300 spheres form a grid 10 wide and 30 high at depth 5; only the red channel differs,
    // rising from 0 to 299/300.
    Renderer(PrimitiveType::Sphere, shared, {static_cast<float>(i % 10), static_cast<float>(i / 10), 5})
        .SetColor({static_cast<float>(i) / 300.0f, 0.5f, 1, 1});
  }
  const engine::SceneDrawList& list = Build();
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.opaque[0].instanceCount, 300u);
  ASSERT_EQ(list.instances.size(), 300u);
  // Each instance carries its renderer's colour and place (the model matrix's last column).
  float reds = 0;
  for (const engine::InstanceData& item : list.instances) reds += item.color[0];
  // The reds add up to (0 + 1 + ... + 299) / 300 = 149.5. A sum does not depend on the order of
  // the instances, and the tolerance absorbs float rounding.
  EXPECT_NEAR(reds, 299.0f / 2.0f, 1e-2f);
  EXPECT_FLOAT_EQ(list.instances[0].model[14], 5.0f);
  EXPECT_EQ(engine::FrameBuilder::Count(frame).drawCalls, 1);
}

TEST_F(SceneBatcherTest, ASecondColourTravelsWithItsInstanceWithoutSplittingTheBatch) {
  Renderer(PrimitiveType::Sphere, shared, {0, 0, 5});
  Renderer(PrimitiveType::Sphere, shared, {1, 0, 5}).SetReflectColor({0.2f, 0.6f, 1, 0.8f});
  const engine::SceneDrawList& list = Build();
  ASSERT_EQ(list.opaque.size(), 1u);
  ASSERT_EQ(list.instances.size(), 2u);
  // The order inside a batch is not assumed: element 12 of the matrix is the x position, which is
  // 0 for the plain sphere and 1 for the shiny one.
  const bool firstIsPlain = list.instances[0].model[12] == 0.0f;
  const engine::InstanceData& plain = list.instances[firstIsPlain ? 0 : 1];
  const engine::InstanceData& shiny = list.instances[firstIsPlain ? 1 : 0];
  EXPECT_FLOAT_EQ(plain.reflect[3], 0.0f) << "no second colour: the light's own highlight";
  EXPECT_FLOAT_EQ(shiny.reflect[2], 1.0f);
  EXPECT_FLOAT_EQ(shiny.reflect[3], 0.8f);
}

TEST_F(SceneBatcherTest, AnotherMeshOrMaterialStartsAnotherBatch) {
  // This material has the same default contents as the shared one, so the extra batch shows that
  // materials are told apart by identity and not by value.
  auto other = std::make_shared<engine::Material>();
  Renderer(PrimitiveType::Box, shared, {});
  Renderer(PrimitiveType::Box, shared, {});
  Renderer(PrimitiveType::Cylinder, shared, {});
  Renderer(PrimitiveType::Box, other, {});
  // The first two boxes share a batch; the cylinder and the box with the other material get one
  // each.
  EXPECT_EQ(Build().opaque.size(), 3u);
}

TEST_F(SceneBatcherTest, SeeThroughBatchesComeAfterTheOpaqueOnesFarthestFirst) {
  auto glass = std::make_shared<engine::Material>();
  glass->transparent = true;
  // A copy looks the same but has its own address, which lets the checks below tell the two
  // batches apart.
  auto nearGlass = std::make_shared<engine::Material>(*glass);
  Renderer(PrimitiveType::Box, glass, {0, 0, 20});
  Renderer(PrimitiveType::Box, nearGlass, {0, 0, 3});
  Renderer(PrimitiveType::Box, shared, {0, 0, 10});
  const engine::SceneDrawList& list = Build();
  ASSERT_EQ(list.opaque.size(), 1u);
  ASSERT_EQ(list.transparent.size(), 2u);
  // Blending depends on order: the box at depth 20 must be on screen before the one at depth 3 is
  // blended over it.
  EXPECT_EQ(list.transparent[0].material, glass.get());
  EXPECT_EQ(list.transparent[1].material, nearGlass.get());
}

TEST_F(SceneBatcherTest, OnlyLiveRenderersAreDrawn) {
  auto& hidden = Renderer(PrimitiveType::Box, shared, {});
  Renderer(PrimitiveType::Box, shared, {});
  auto& disabled = Renderer(PrimitiveType::Box, shared, {});
  hidden.gameObject().SetActive(false);
  disabled.SetEnabled(false);
  ASSERT_EQ(Build().opaque.size(), 1u);
  EXPECT_EQ(frame.scene.opaque[0].instanceCount, 1u);
  hidden.gameObject().SetActive(true);
  // Only the reactivated object returns. The third renderer's own enabled flag is still off, so
  // the count is 2 and not 3.
  EXPECT_EQ(Build().opaque[0].instanceCount, 2u);
}

TEST_F(SceneBatcherTest, AClonedRendererIsDrawnBesideItsOriginal) {
  auto& original = Renderer(PrimitiveType::Sphere, shared, {});
  engine::Instantiate(original.gameObject());
  // The clone has the same mesh and material as the original, so it adds an instance to the
  // existing batch.
  EXPECT_EQ(Build().opaque[0].instanceCount, 2u);
}

TEST_F(SceneBatcherTest, WithoutACameraNothingOfTheSceneIsDrawn) {
  scene().Find("camera")->SetActive(false);
  Renderer(PrimitiveType::Box, shared, {});
  EXPECT_FALSE(Build().hasCamera);
  EXPECT_TRUE(frame.scene.opaque.empty());
}

TEST_F(SceneBatcherTest, TheNullRendererBuildsFramesOnlyWhenAsked) {
  Renderer(PrimitiveType::Box, shared, {});
  engine::NullRenderer renderer;
  renderer.AttachTo(*world);
  Frames(1);
  // The frame has run with a visible box, so zero calls here means that no draw list was built,
  // not that there was nothing to draw.
  EXPECT_EQ(renderer.lastFrame().drawCalls, 0);
  renderer.buildFrames = true;
  Frames(1);
  EXPECT_EQ(renderer.lastFrame().drawCalls, 1);
  EXPECT_EQ(renderer.lastFrame().instances, 1);
}

}  // namespace

TEST_F(SceneBatcherTest, AMaterialAddedToManyRenderersDrawsOncePerMeshInItsOwnColour) {
  auto coat = std::make_shared<engine::Material>();
  coat->transparent = true;
  coat->color = {0.8f, 0.9f, 1, 0.2f};
  for (int i = 0; i < 20; ++i) {
    auto& renderer = Renderer(i % 2 ? PrimitiveType::Box : PrimitiveType::Cylinder, shared, {static_cast<float>(i), 0, 5});
    renderer.SetColor({1, 0, 0, 1});
    // An added material draws the renderer's mesh once more, on top of the draw with its first
    // material.
    renderer.moreMaterials.push_back(coat);
  }
  const engine::SceneDrawList& list = Build();
  EXPECT_EQ(list.opaque.size(), 2u);
  // Ten boxes and ten cylinders wear the coat, so it needs one batch per mesh.
  ASSERT_EQ(list.transparent.size(), 2u);
  for (const engine::DrawBatch& batch : list.transparent) {
    EXPECT_EQ(batch.material, coat.get());
    // Batches index into one common instance array, so a batch's own first entry is found through
    // firstInstance.
    EXPECT_EQ(batch.instanceCount, 10u);
    // The coat keeps its own colour; the renderer's red is for its first material.
    EXPECT_FLOAT_EQ(list.instances[batch.firstInstance].color[0], 0.8f);
    EXPECT_FLOAT_EQ(list.instances[batch.firstInstance].color[3], 0.2f);
  }
  // Two opaque and two transparent batches make four calls for 40 instances.
  EXPECT_EQ(engine::FrameBuilder::Count(frame).drawCalls, 4);
}

TEST_F(SceneBatcherTest, ACameraWithItsOwnPictureCostsOneCallMoreAndSaysWhetherItWantsEdges) {
  Renderer(PrimitiveType::Box, shared, {0, 0, 5});
  auto* camera = scene().FindObjectOfType<engine::Camera>();
  EXPECT_EQ(Build().target, nullptr);
  EXPECT_EQ(engine::FrameBuilder::Count(frame).drawCalls, 1);
  camera->targetTexture = std::make_shared<engine::RenderTarget>(64, 32, 16);
  camera->depthTextureMode = engine::DepthTextureMode::DepthNormals;
  EXPECT_EQ(Build().target, camera->targetTexture.get());
  EXPECT_TRUE(frame.scene.depthNormals);
  // One call draws the box into the camera's picture, the other lays that picture over the screen.
  EXPECT_EQ(engine::FrameBuilder::Count(frame).drawCalls, 2);
  camera->targetTexture.reset();
  // The camera's depth mode is still DepthNormals; without a picture of its own the request has no
  // effect.
  EXPECT_FALSE(Build().depthNormals);
}
