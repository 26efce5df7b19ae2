// The props the part files dress the machines with: each helper they name is built where the
// part stands, wired to what it watches, and the counting props answer the balls going by.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/levels/PlayAnimFromNormalizedTime.h"
#include "game/levels/WaterLevel.h"
#include "game/machine/LevelController.h"
#include "game/navigation/PropBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scene_helpers/AnimJoint.h"
#include "game/scene_helpers/AnimOnLeftRight.h"
#include "game/scene_helpers/AnimTrigger.h"
#include "game/scene_helpers/AnimatorNormilizedTimeAtStart.h"
#include "game/scene_helpers/AutoMover.h"
#include "game/scene_helpers/AverageMeshNormals.h"
#include "game/scene_helpers/CenterOfMass.h"
#include "game/scene_helpers/CopyInstantiate.h"
#include "game/scene_helpers/CopyPos.h"
#include "game/scene_helpers/Destroyer.h"
#include "game/scene_helpers/DelayedComponentEnable.h"
#include "game/scene_helpers/LookAtOneAxis.h"
#include "game/scene_helpers/LoockAtCamera.h"
#include "game/scene_helpers/MeshCombiner.h"
#include "game/scene_helpers/PlayAnimInRandomDelay.h"
#include "game/scene_helpers/RotatorAdditive.h"
#include "game/scene_helpers/RotatorInWorlsDpase.h"
#include "game/scene_helpers/RotatorKinematic.h"
#include "game/scene_helpers/RotatorTowards.h"
#include "game/scene_helpers/SaveGlobalRotByAxis.h"
#include "game/scene_helpers/SaveLocalPosRelativeToParent.h"
#include "game/scene_helpers/SaveWorldRotation.h"
#include "game/scene_helpers/StepRotator.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Starts real levels with machine parts already bought and watches the props on those parts while
// balls run, or builds a single prop from inline JSON and compares its motion or its log lines.
// The bought parts are written to the store before the level starts, since the scene is set up
// from it. Components are then gathered from the whole scene, or from the current level alone
// where an exact number matters. Balls arrive at no fixed moment, so tests step frame by frame
// until something changes, with a limit on the wait.
class PartPropsTest : public testing_support::LevelSceneFixture {
 protected:
  void OpenParts(int island, int n) {
    const std::string key = "level_button_1_" + std::to_string(island);
    store_->SetInt(key + "level1parts", n);
    // For island 2 and n = 3 this opens level_button_1_2upgradeBut1open up to
    // level_button_1_2upgradeBut3open, matching the part count of 3 stored above.
    for (int i = 1; i <= n; ++i) store_->SetInt(key + "upgradeBut" + std::to_string(i) + "open", 1);
    store_->SetInt("firstGold", 1);
    store_->SetInt("goldAdTutor", 1);
  }
  // Gathers from one root after another into the same list, inactive objects included. The
  // pointers hold only while the objects live, so gather again after frames that may destroy some.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    for (engine::Transform* root : scene().roots()) root->gameObject().GetComponentsInChildren(found, true);
    return found;
  }
  template <class T>
  int Count() {
    return static_cast<int>(All<T>().size());
  }
};

TEST_F(PartPropsTest, TheFirstLevelCarriesEveryHelperItsPartsNameWiredToWhatItWatches) {
  OpenParts(1, 6);
  StartLevel();
  // The counts are taken here, once, right after the start. The name travels with each count so
  // that a failure tells which helper is missing.
  const struct {
    const char* name;
    int count;
  } helpers[] = {{"RotatorKinematic", Count<RotatorKinematic>()},
                 {"AutoMover", Count<AutoMover>()},
                 {"AnimJoint", Count<AnimJoint>()},
                 {"AnimatorNormilizedTimeAtStart", Count<AnimatorNormilizedTimeAtStart>()},
                 {"PlayAnimInRandomDelay", Count<PlayAnimInRandomDelay>()},
                 {"DelayedComponentEnable", Count<DelayedComponentEnable>()},
                 {"LookAtOneAxis", Count<LookAtOneAxis>()},
                 {"LoockAtCamera", Count<LoockAtCamera>()},
                 {"RotatorAdditive", Count<RotatorAdditive>()},
                 {"RotatorTowards", Count<RotatorTowards>()},
                 {"RotatorInWorlsDpase", Count<RotatorInWorlsDpase>()},
                 {"StepRotator", Count<StepRotator>()},
                 {"SaveWorldRotation", Count<SaveWorldRotation>()},
                 {"SaveGlobalRotByAxis", Count<SaveGlobalRotByAxis>()},
                 {"SaveLocalPosRelativeToParent", Count<SaveLocalPosRelativeToParent>()},
                 {"CopyPos", Count<CopyPos>()},
                 {"AnimTrigger", Count<AnimTrigger>()},
                 {"AnimOnLeftRight", Count<AnimOnLeftRight>()},
                 {"CenterOfMass", Count<CenterOfMass>()},
                 {"CopyInstantiate", Count<CopyInstantiate>()},
                 {"Destroyer", Count<Destroyer>()},
                 {"MeshCombiner", Count<MeshCombiner>()},
                 {"AverageMeshNormals", Count<AverageMeshNormals>()}};
  for (const auto& h : helpers) EXPECT_GT(h.count, 0) << h.name;
  const engine::Transform& camera = engine::Camera::main()->transform();
  for (const LookAtOneAxis* look : All<LookAtOneAxis>()) EXPECT_EQ(look->lookTarget, &camera);
  for (const CopyPos* copy : All<CopyPos>()) EXPECT_NE(copy->target, nullptr) << copy->gameObject().Path();
  for (const DelayedComponentEnable* d : All<DelayedComponentEnable>()) {
    ASSERT_NE(d->animator, nullptr);
    // Fails only for an animator that is running while its delay is not done; one that is already
    // done may be on or off.
    EXPECT_FALSE(d->animator->enabled() && !d->done()) << "the chase waits before it lights";
  }
  for (const std::string& line : logLines) EXPECT_EQ(line.find("part prop"), std::string::npos) << line;
}

TEST_F(PartPropsTest, BallsThroughTheFunnelWindTheFanAndMoveTheDial) {
  OpenParts(1, 4);  // part 4 is the splitter with the counter
  StartLevel();
  BallsSpeedSpawnController::instance->stoped = true;
  std::vector<RotatorAdditive*> fans;
  std::vector<RotatorTowards*> dials;
  // Searched under the current level only, so a fan or dial elsewhere in the scene cannot upset
  // the exact count of one.
  LevelController::instance->currLevel->gameObject().GetComponentsInChildren(fans, true);
  LevelController::instance->currLevel->gameObject().GetComponentsInChildren(dials, true);
  ASSERT_EQ(fans.size(), 1u);
  ASSERT_EQ(dials.size(), 1u);
  const engine::Quat start = dials[0]->transform().localRotation;
  // 60 * 60 frames are one minute at 60 frames a second. The fan's step rests at 1, and the loop
  // stops at the first ball that raises it.
  for (int i = 0; i < 60 * 60 && fans[0]->step == 1; ++i) Frames(1);
  EXPECT_GT(fans[0]->step, 1) << "a ball went through part 4's funnel within a minute";
  // Compares the rotation the dial is heading for, not the one it has reached, so the check need
  // not wait for the turn. The dot product of unit rotations is the cosine of half the angle
  // between them: below 0.9999 means more than about 1.6 degrees.
  EXPECT_LT(engine::Quat::Dot(dials[0]->target(), start), 0.9999f) << "and the dial moved on a notch";
}

// The ramp, the splitter and the wheel of level 1 as balls run through them: the first ball cuts
// the ribbon (a copy falls and removes itself), the arm turns about its pin and no other point,
// the vane tips to a side, the truss draws as one mesh, and the outlined pieces carry their ink.
TEST_F(PartPropsTest, TheFirstBallCutsTheRibbonTheArmTurnsOnItsPinAndTheVaneTips) {
  OpenParts(1, 5);
  StartLevel();
  CopyInstantiate* ribbon = All<CopyInstantiate>().front();
  auto* ribbonLook = ribbon->gameObject().GetComponent<engine::MeshRenderer>();
  CenterOfMass* arm = All<CenterOfMass>().front();
  auto* body = arm->gameObject().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // One frame lets the helper hand its centre to the rigid body before it is read.
  Frames(1);
  EXPECT_EQ(body->centerOfMass(), arm->center);
  // The centre is a point in the arm's own space. Taken to world space before any ball hits, it
  // gives the fixed spot that the same conversion must return after every later turn.
  const engine::Vec3 pin = arm->transform().TransformPoint(arm->center);
  const engine::Quat armStart = arm->transform().rotation();
  // Searches the scene anew on each call, because a fallen copy destroys itself and a kept pointer
  // would outlive it. Inactive ones are left out, so only pieces now falling count.
  auto cuts = [&] {
    int n = 0;
    for (const Destroyer* d : All<Destroyer>()) n += d->gameObject().activeInHierarchy() ? 1 : 0;
    return n;
  };
  int frames = 0;
  // The ribbon's own renderer going off is the sign of the cut; the limit is 60 * 30 = 1800
  // frames.
  for (; frames < 60 * 30 && ribbonLook->enabled(); ++frames) Frames(1);
  ASSERT_FALSE(ribbonLook->enabled()) << "a ball went through the ribbon within 30 s";
  // One Destroyer sits on the copy that holds both halves, hence 1 and not 2.
  EXPECT_EQ(cuts(), 1) << "its two halves fall";
  Frames(90);
  EXPECT_EQ(cuts(), 0) << "and are gone when their clip ends";

  bool turned = false;
  for (int i = 0; i < 60 * 60 && !turned; ++i) {
    Frames(1);
    // 0.999 is a turn of about 5 degrees, enough to tell a real swing from a tremble.
    turned = engine::Quat::Dot(arm->transform().rotation(), armStart) < 0.999f;
    const engine::Vec3 at = arm->transform().TransformPoint(arm->center);
    // Checked on every frame until the arm has turned, and asserted, so that a drift stops the
    // test at once and does not report itself on each remaining frame.
    ASSERT_LT((at - pin).Length(), 1e-3f) << "the arm keeps to its pin";
  }
  EXPECT_TRUE(turned) << "balls set the arm turning within a minute";

  const AnimOnLeftRight* tipper = All<AnimOnLeftRight>().front();
  const auto* vane = tipper->gameObject().GetComponent<engine::Animator>();
  // The vane may have tipped already during the waits above, in which case this loop ends at once.
  // Either side will do, as the balls decide which.
  for (int i = 0; i < 60 * 60 && vane->IsInState("Idle"); ++i) Frames(1);
  EXPECT_TRUE(vane->IsInState("Right") || vane->IsInState("Left")) << vane->currentState();

  const MeshCombiner* truss = All<MeshCombiner>().front();
  ASSERT_NE(truss->combined(), nullptr);
  // A box has 6 faces with 4 corners of their own, 24 vertices, so ten boxes make 240.
  EXPECT_EQ(truss->combined()->positions.size(), 10u * 24u) << "ten boxes in one mesh";
  std::vector<engine::MeshRenderer*> pieces;
  // The merged pieces keep their renderers, only switched off, so the enabled ones are counted and
  // not the renderers found.
  truss->gameObject().GetComponentsInChildren(pieces, true);
  int drawn = 0;
  for (const engine::MeshRenderer* r : pieces) drawn += r->enabled() ? 1 : 0;
  EXPECT_EQ(drawn, 1) << "only the merged mesh draws";

  for (const AverageMeshNormals* outlined : All<AverageMeshNormals>()) {
    std::vector<engine::MeshRenderer*> inked;
    outlined->gameObject().GetComponentsInChildren(inked);
    for (const engine::MeshRenderer* r : inked) {
      // Pieces switched off by merging are not drawn and need no ink. A drawn one needs both
      // vertex colours on its mesh and an outline material, which must be the last of its extra
      // materials.
      if (!r->enabled()) continue;
      EXPECT_FALSE(r->mesh->colors.empty()) << r->gameObject().Path();
      ASSERT_FALSE(r->moreMaterials.empty()) << r->gameObject().Path();
      EXPECT_GT(r->moreMaterials.back()->outline, 0);
    }
  }
}

TEST_F(PartPropsTest, WaterTanksRollTheirWavesAsOneChain) {
  // The island here must match the one started below, or the parts would be opened for a level
  // that is not played.
  OpenParts(2, 3);
  StartLevel(2, 1);
  std::vector<WaterLevel*> water = All<WaterLevel>();
  ASSERT_FALSE(water.empty());
  const WaterLevel& level = *water.front();
  // Asserted first, because the loop uses one index for the animators and their players alike.
  ASSERT_EQ(level.anims.size(), level.levelParts.size());
  for (std::size_t i = 0; i < level.anims.size(); ++i) {
    EXPECT_NE(level.anims[i], nullptr) << "part " << i + 1;
    EXPECT_NE(level.playAnims[i], nullptr) << "part " << i + 1;
  }
  const float t0 = level.anims[0]->GetCurrentStateNormalizedTime();
  const float t1 = level.anims[1]->GetCurrentStateNormalizedTime();
  // Clip times wrap at 1, so the plain difference can be negative: t0 = 0.9 and t1 = 0.1 give
  // -0.8, and adding 1 gives the true lag of 0.2. With 0.2 and 0.5 the sum is 1.3, which fmod
  // brings back to 0.3.
  EXPECT_NEAR(std::fmod(t1 - t0 + 1.0f, 1.0f), level.playAnims[1]->time, 0.02f) << "part 2 runs behind part 1";
}

// A mirrored part is the mirror image of the plain one while its props move, not only at rest:
// a wave whose crests were placed mirrored but slid unmirrored drifted out through the wall.
TEST_F(PartPropsTest, AMirroredPropMovesAsTheMirrorImageOfThePlainOne) {
  StartLevel();
  // The arm slides and turns at once and the tip sits 0.4 out from it, so an error in mirroring
  // either the position or the rotation shows at the tip.
  const auto data = nlohmann::json::parse(R"({"name": "Swing", "shape": "none",
      "clips": [{"state": "Idle", "length": 1.0, "loop": true, "tweens": [
        {"property": "position", "target": "Arm", "from": [-1.0, 0, 0], "to": [0.5, 0.2, 0], "ease": "linear"},
        {"property": "rotation", "target": "Arm", "from": [0, 0, 0], "to": [0, 0, 60], "ease": "linear"}]}],
      "children": [{"name": "Arm", "shape": "none", "children": [{"name": "Tip", "at": [0.4, 0], "shape": "none"}]}]})");
  auto& plainPart = scene().CreateObject("PlainPart");
  auto& mirroredPart = scene().CreateObject("MirroredPart");
  engine::GameObject& plain = PropBuilder::Build(scene(), plainPart.transform(), data, false);
  engine::GameObject& mirrored = PropBuilder::Build(scene(), mirroredPart.transform(), data, true);
  // The first child is Arm and its first child is Tip; the world position includes whatever
  // mirroring the prop applies on the way down.
  const auto tip = [](engine::GameObject& prop) { return prop.transform().GetChild(0)->GetChild(0)->position(); };
  for (int step = 0; step < 4; ++step) {
    // Four samples nine frames apart reach about 0.6 s, inside the one-second clip. Near 0.15 s
    // the arm is at -0.775 turned by 9 degrees, which puts the plain tip at about x = -0.38 and
    // the mirrored one at +0.38.
    Frames(9);
    const engine::Vec3 a = tip(plain);
    const engine::Vec3 b = tip(mirrored);
    // Both parts stand at the origin, so mirroring is a plain change of sign in x while y stays.
    EXPECT_NEAR(b.x, -a.x, 1e-4f) << "step " << step;
    EXPECT_NEAR(b.y, a.y, 1e-4f) << "step " << step;
  }
}

TEST_F(PartPropsTest, APropNamingAnUnknownHelperOrCallIsReportedAndBuiltWithoutIt) {
  StartLevel();
  auto& part = scene().CreateObject("TestPart");
  // Starting the level may log lines of its own; they are dropped so that the count below covers
  // this prop alone.
  logLines.clear();
  const auto data = nlohmann::json::parse(R"({"name": "Odd", "helpers": {"Levitator": {}}, "onBall": ["Jump"],
                                              "collider": "trigger"})");
  engine::GameObject& prop = PropBuilder::Build(scene(), part.transform(), data, false);
  EXPECT_EQ(prop.name(), "Odd");
  // Exactly one line for each unknown name, the helper before the ball call; the collider setting
  // is known and adds none.
  ASSERT_EQ(logLines.size(), 2u);
  EXPECT_NE(logLines[0].find("Levitator"), std::string::npos) << logLines[0];
  EXPECT_NE(logLines[1].find("Jump"), std::string::npos) << logLines[1];
}

}  // namespace
