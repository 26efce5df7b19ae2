// The helpers that dress a level's looks: the edge picture a camera gets, a material added over
// the machine, and a picture that scrolls.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/scene_helpers/AddMaterialToChildren.h"
#include "game/scene_helpers/EdgeRT.h"
#include "game/scene_helpers/RawImageTiler.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Puts each helper on a small scene, lets frames run and reads back what it changed on its
// neighbours: the camera's target, the renderers' extra materials or the image's uvRect. The
// helpers act as the world runs, so each test sets its objects up first and checks after Frames or
// Seconds.
class LookHelpersTest : public testing_support::WorldFixture {
 protected:
  // The screen size is static and outlives the world, so without this the next test would start
  // with the last size set here.
  void TearDown() override { engine::Screen::Driver::Reset(); }
};

TEST_F(LookHelpersTest, TheEdgePictureIsRemadeOnlyWhenTheScreenChangesSize) {
  engine::Screen::Driver::SetSize(360, 640, 1);
  auto& object = scene().CreateObject("camera");
  auto& camera = object.AddComponent<engine::Camera>();
  object.AddComponent<EdgeRT>();
  Frames(1);
  // Holding a shared pointer keeps the first target alive, so a new one cannot reuse its address
  // and the comparisons below truly tell the two apart.
  const std::shared_ptr<engine::RenderTarget> first = camera.targetTexture;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 360);
  EXPECT_EQ(first->height(), 640);
  EXPECT_EQ(first->depthBits(), 16);
  EXPECT_EQ(first->filter(), engine::TextureFilter::Bilinear);
  EXPECT_EQ(camera.depthTextureMode, engine::DepthTextureMode::DepthNormals);
  Frames(5);
  EXPECT_EQ(camera.targetTexture, first);
  engine::Screen::Driver::SetSize(800, 600, 1);
  Frames(1);
  ASSERT_NE(camera.targetTexture, first);
  EXPECT_EQ(camera.targetTexture->width(), 800);
  EXPECT_EQ(camera.targetTexture->height(), 600);
}

TEST_F(LookHelpersTest, TheAddedMaterialSkipsBareLightsAndRenderersWithoutAFirstMaterial) {
  auto& root = scene().CreateObject("machine");
  auto coat = std::make_shared<engine::Material>();
  struct Case {
    std::string firstName;
    bool hasFirst;
    bool inactive;
    bool coated;
  };
  // "Metal" is inactive and still coated, so hidden pieces count too. The last case has no first
  // material, hence no name to judge by.
  const Case cases[] = {{"Board", true, false, true},     {"Metal", true, true, true},
                        {"Light", true, false, false},    {"Lamp", true, false, false},
                        {"Light 1", true, false, false},  {"Level_1_5", true, false, false},
                        {"Level_1_7", true, false, false}, {"", false, false, false}};
  std::vector<engine::MeshRenderer*> renderers;
  for (const Case& c : cases) {
    auto& child = scene().CreateObject("piece", &root.transform());
    auto& renderer = child.AddComponent<engine::MeshRenderer>();
    // Named before the reset below, which leaves a null pointer in the case without a first
    // material.
    renderer.material->name = c.firstName;
    if (!c.hasFirst) renderer.material.reset();
    if (c.inactive) child.SetActive(false);
    renderers.push_back(&renderer);
  }
  root.AddComponent<AddMaterialToChildren>().material = coat;
  Frames(1);
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    EXPECT_EQ(renderers[i]->moreMaterials.size(), cases[i].coated ? 1u : 0u) << cases[i].firstName;
    if (cases[i].coated) {
      EXPECT_EQ(renderers[i]->moreMaterials[0], coat);
    }
  }
}

// At 0.25 a second the offset is 0.25 after one second. After 4.5 seconds it would be 1.125, which
// wraps to 0.125.
TEST_F(LookHelpersTest, APictureScrollsWithGameTimeAndWrapsAfterAWholeUnit) {
  auto& object = scene().CreateObject("bar");
  auto& image = object.AddComponent<engine::Image>();
  image.uvRect = {0, 0, 14, 1};
  object.AddComponent<RawImageTiler>().tileDir = {0.25f, 3};
  Seconds(1);
  EXPECT_NEAR(image.uvRect.x, 0.25f, 0.01f);
  // The y speed of 3 set above has no effect.
  EXPECT_EQ(image.uvRect.y, 0);  // only sideways
  EXPECT_EQ(image.uvRect.width, 14);
  Seconds(3.5);
  EXPECT_NEAR(image.uvRect.x, 0.125f, 0.01f);
  // With game time stopped the offset must hold still, however long the world goes on running.
  engine::Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_NEAR(image.uvRect.x, 0.125f, 0.01f);
}

}  // namespace
