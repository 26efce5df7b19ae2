// The mesh tools: smoothed normals baked into vertex colours, the clipping plane fed to a
// material, and meshes merged into one in world coordinates.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/scene_helpers/AverageMeshNormals.h"
#include "game/scene_helpers/ClippingPlane.h"
#include "game/scene_helpers/MeshCombiner.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using engine::Vec3;

// Runs three helpers that read or write mesh and material data. Baking is tried first as a plain
// function on a mesh and then as a component that swaps the renderers' meshes. The clipping plane
// is read back from its material after a frame. The combiner is driven by direct calls to Build
// and ResetMesh, which also switch the source renderers off and on, so the order of those calls
// matters.
class MeshToolsTest : public testing_support::WorldFixture {};

// A box has 24 vertices, four for each of six faces, so three share each corner position with
// different normals. The mean is not brought back to unit length: at the corner where all signs
// are positive it is (1/3, 1/3, 1/3).
TEST_F(MeshToolsTest, ACubesSplitCornersShareOneSmoothedNormalAndLoneVerticesKeepTheirOwn) {
  const engine::Mesh& cube = *engine::Mesh::Primitive(engine::PrimitiveType::Box);
  ASSERT_EQ(cube.positions.size(), 24u);
  const auto colours = AverageMeshNormals::SmoothedNormalColours(cube);
  ASSERT_EQ(colours.size(), 24u);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Vec3 p = cube.positions[i];
    // Three faces meet at a corner: the mean of their normals, a third of each axis.
    EXPECT_NEAR(colours[i].r, std::copysign(1.0f / 3, p.x), 1e-5f) << i;
    EXPECT_NEAR(colours[i].g, std::copysign(1.0f / 3, p.y), 1e-5f) << i;
    EXPECT_NEAR(colours[i].b, std::copysign(1.0f / 3, p.z), 1e-5f) << i;
    EXPECT_EQ(colours[i].a, 1);
  }
  // No other vertex shares either position, so each mean is taken over one normal and equals it.
  engine::Mesh lone;
  lone.AddVertex({0, 0, 0}, {0, 0, -1});
  lone.AddVertex({1, 0, 0}, {0.6f, 0.8f, 0});
  const auto own = AverageMeshNormals::SmoothedNormalColours(lone);
  EXPECT_FLOAT_EQ(own[1].r, 0.6f);
  EXPECT_FLOAT_EQ(own[1].g, 0.8f);
  EXPECT_FLOAT_EQ(own[0].b, -1);
}

// Renderers of one mesh keep drawing in one batch: they share one smoothed copy, also across
// two bakers, and the shared primitive stays as it was.
TEST_F(MeshToolsTest, TheBakingHandsOneSmoothedCopyPerMeshAndLeavesTheSharedOneAlone) {
  const engine::Mesh* shared = engine::Mesh::Primitive(engine::PrimitiveType::Box);
  std::vector<engine::MeshRenderer*> renderers;
  for (const char* name : {"outlined", "outlined too"}) {
    auto& root = scene().CreateObject(name);
    for (int i = 0; i < 2; ++i) {
      auto& renderer = scene().CreateObject("box", &root.transform()).AddComponent<engine::MeshRenderer>();
      renderer.mesh = shared;
      renderers.push_back(&renderer);
    }
    root.AddComponent<AverageMeshNormals>();
  }
  Frames(1);
  ASSERT_NE(renderers[0]->mesh, shared);
  EXPECT_EQ(renderers[0]->mesh->colors.size(), 24u);
  // Four renderers under two roots must end with the same pointer. A copy made per baker would
  // give two meshes and split the batch.
  for (const engine::MeshRenderer* r : renderers) EXPECT_EQ(r->mesh, renderers[0]->mesh);
  EXPECT_TRUE(shared->colors.empty());
}

// The plane is stored as the normal and minus its dot product with a point on it: up (0, 1, 0)
// through (0, 2, 0) gives w = -2. A point at height 3 then yields 3 - 2 = 1, so the positive side
// is above.
TEST_F(MeshToolsTest, TheClippingPlaneIsTheObjectsUpThroughItsPosition) {
  auto& object = scene().CreateObject("plane");
  object.transform().localPosition = {0, 2, 0};
  auto& clip = object.AddComponent<ClippingPlane>();
  clip.mat = std::make_shared<engine::Material>();
  Frames(1);
  const engine::Vector4 plane = clip.mat->GetVector("_Plane");
  EXPECT_FLOAT_EQ(plane.x, 0);
  EXPECT_FLOAT_EQ(plane.y, 1);
  EXPECT_FLOAT_EQ(plane.z, 0);
  EXPECT_FLOAT_EQ(plane.w, -2);
}

TEST_F(MeshToolsTest, CombiningPutsEveryPieceWhereItStoodIntoOneMeshAtTheOrigin) {
  auto& root = scene().CreateObject("set piece");
  auto& target = scene().CreateObject("target");
  // Moved away on purpose: merged vertices are in world coordinates, so a target left here would
  // draw them shifted by (5, 5, 5).
  target.transform().localPosition = {5, 5, 5};
  auto& combiner = root.AddComponent<MeshCombiner>();
  combiner.targetObj = &target;
  combiner.Build();
  ASSERT_NE(combiner.combined(), nullptr);
  EXPECT_EQ(combiner.combined()->name, "CombinedMesh");
  EXPECT_TRUE(combiner.combined()->positions.empty()) << "nothing to merge: an empty mesh";

  std::vector<engine::MeshRenderer*> pieces;
  for (const float x : {-2.0f, 3.0f, 7.0f}) {
    auto& piece = scene().CreateObject("piece", &root.transform());
    piece.transform().localPosition = {x, 0, 0};
    auto& r = piece.AddComponent<engine::MeshRenderer>();
    r.mesh = engine::Mesh::Primitive(engine::PrimitiveType::Box);
    // The doubled width makes each box reach 1 to either side of its centre. The two merged pieces
    // at -2 and 3 therefore span -3 to 4, and the switched-off one at 7 would have pushed the
    // maximum to 8.
    r.meshScale = {2, 1, 1};
    pieces.push_back(&r);
  }
  pieces.back()->SetEnabled(false);  // an unseen region: merged, it would show
  combiner.material = std::make_shared<engine::Material>();
  combiner.Build();
  const engine::Mesh& merged = *combiner.combined();
  EXPECT_EQ(merged.positions.size(), 48u);
  EXPECT_EQ(merged.indices.size(), 2 * engine::Mesh::Primitive(engine::PrimitiveType::Box)->indices.size());
  float minX = 1e9f, maxX = -1e9f;
  for (const Vec3 p : merged.positions) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  EXPECT_FLOAT_EQ(minX, -3);
  EXPECT_FLOAT_EQ(maxX, 4);
  EXPECT_EQ(target.transform().position(), (Vec3{}));
  auto* drawn = target.GetComponent<engine::MeshRenderer>();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->mesh, &merged);
  EXPECT_EQ(drawn->material, combiner.material);
  EXPECT_FALSE(pieces[0]->enabled() || pieces[1]->enabled()) << "the merged mesh draws them now";
  // The first build switched its own pieces off, so this one must tell them from the piece that
  // was off beforehand. Skipping whatever is disabled would leave an empty mesh.
  combiner.Build();
  EXPECT_EQ(combiner.combined()->positions.size(), 48u) << "building again merges the same pieces once";
  combiner.ResetMesh();
  Frames(1);
  EXPECT_EQ(target.GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_TRUE(pieces[0]->enabled() && pieces[1]->enabled()) << "and draw themselves again";
  // The reset gives back only what the build switched off; this piece was off before it.
  EXPECT_FALSE(pieces[2]->enabled());
}

}  // namespace
