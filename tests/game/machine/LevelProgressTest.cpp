/*
 * Exercises level progress on a scene built in code: earned money drives the segments and the fill
 * of the progress bar, the stored part count decides which parts stand, a finished level adds a
 * gear, and a gate opens after enough hits. Build wires session, wallet, level and bar under one
 * inactive root and wakes them together. Earn then adds money and refreshes the bar, and the
 * checks read looks, fills and saved values. Whatever a test wants found in the save has to be
 * stored before Build, because the level picks up its part count as it starts.
 */
#include "engine/store/KeyValueStore.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"
#include "game/machine/Level.h"
#include "game/machine/LevelController.h"
#include "game/machine/OpenGates.h"
#include "game/machine/ProgressController.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

namespace {
using Look = ProgressPart::Look;

// A level scene of `parts` parts and a progress bar of `segments` segments needing `required`.
class LevelProgressTest : public testing_support::WorldFixture {
 protected:
  void Build(int parts, int segments, int required) {
    auto& root = scene().CreateObject("root");
    root.SetActive(false);  // wire everything, then wake it, as a scene builder does
    scene().CreateObject("session", &root.transform()).AddComponent<CrossSceneData>();
    wallet = &scene().CreateObject("wallet", &root.transform()).AddComponent<MoneyController>();
    auto& levelObject = scene().CreateObject("level", &root.transform());
    level = &levelObject.AddComponent<Level>();
    level->moneyRequaired = BigInt(BigInteger(required));
    auto& partsRoot = scene().CreateObject("parts", &levelObject.transform());
    auto& paths = scene().CreateObject("paths", &levelObject.transform());
    level->partsTransform = &partsRoot.transform();
    level->pathes = &paths.transform();
    // Parts and camera paths are created in pairs, so both lists have the same length and order.
    for (int i = 0; i < parts; ++i) {
      scene().CreateObject("part", &partsRoot.transform());
      scene().CreateObject("path", &paths.transform()).AddComponent<CameraPath>();
    }
    auto& controller = scene().CreateObject("levels", &root.transform()).AddComponent<LevelController>();
    // One world holding one level; the saved keys in the tests name it level_button_1_1.
    controller.worlds = {{{level}}};
    auto& bar = scene().CreateObject("bar", &root.transform());
    progress = &bar.AddComponent<ProgressController>();
    progress->fillImg = &bar.AddComponent<engine::Image>();
    auto& segmentsRoot = scene().CreateObject("segments", &bar.transform());
    progress->partsTransform = &segmentsRoot.transform();
    for (int i = 0; i < segments; ++i) {
      auto& segment = scene().CreateObject("segment", &segmentsRoot.transform());
      auto& look = segment.AddComponent<ProgressPart>();
      look.fillImg = &segment.AddComponent<engine::Image>();
      segmentLooks.push_back(&look);
    }
    root.SetActive(true);
    Frames(1);
  }

  // The bar is refreshed directly, so a check right after Earn needs no frame in between.
  void Earn(int amount) {
    wallet->AddMoney(BigInteger(amount));
    progress->UpdateProgress();
  }

  // The looks come back in the order Build created the segments, so they compare directly with a
  // literal list.
  std::vector<Look> Looks() const {
    std::vector<Look> out;
    for (auto* look : segmentLooks) out.push_back(look->shown());
    return out;
  }

  MoneyController* wallet = nullptr;
  Level* level = nullptr;
  ProgressController* progress = nullptr;
  std::vector<ProgressPart*> segmentLooks;
};

// The sums are worked back from the last segment: 8000, then 4000, 2000 and 1000. Every coinsReq
// entry is half of the sum at the same index, from 500 up to 4000.
TEST_F(LevelProgressTest, ThresholdsHalveFromTheRequiredMoney) {
  Build(4, 4, 8000);
  EXPECT_THAT(progress->coinsReqSum, ::testing::ElementsAre(1000, 2000, 4000, 8000));
  EXPECT_THAT(progress->coinsReq, ::testing::ElementsAre(500, 1000, 2000, 4000));
}

struct FillCase {
  int earned;
  int partsOpen;
  std::vector<Look> looks;
  float segmentFill;  // of the current segment
  float barFill;
};

class ProgressFillTest : public LevelProgressTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ProgressFillTest, SegmentsAndBarFollowTheEarnedTotal) {
  const FillCase& c = GetParam();
  // Stored ahead of Build, since the level reads the count while waking.
  store_->SetInt("level_button_1_1level1parts", c.partsOpen);
  Build(4, 4, 8000);
  Earn(c.earned);
  EXPECT_EQ(Looks(), c.looks);
  // With 9000 earned all four segments are Open, so nothing is compared here and that case's 0.0f
  // has no effect.
  for (auto* look : segmentLooks) {
    if (look->shown() == Look::Current) {
      EXPECT_FLOAT_EQ(look->fillImg->fillAmount(), c.segmentFill);
    }
  }
  EXPECT_FLOAT_EQ(progress->fillImg->fillAmount(), c.barFill);
}

// At 1500 the second segment runs from 1000 to 2000, so it is at 500 / 1000 = 0.5 and the bar at
// (1 + 0.5) / 4 = 0.375. At 250 the first segment is at 250 / 500 = 0.5 and the bar at 0.5 / 4 =
// 0.125. With two of four parts open the bar shows 2 / 4 = 0.5 instead, but 9000 is past the
// required 8000 and fills it whatever the part count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressFillTest,
    ::testing::Values(
        FillCase{1500, 4, {Look::Open, Look::Current, Look::Closed, Look::Closed}, 0.5f, 0.375f},
        FillCase{250, 4, {Look::Current, Look::Closed, Look::Closed, Look::Closed}, 0.5f, 0.125f},
        // Fewer parts open than the level has: the bar shows the share of open parts.
        FillCase{1500, 2, {Look::Open, Look::Current, Look::Closed, Look::Closed}, 0.5f, 0.5f},
        FillCase{9000, 2, {Look::Open, Look::Open, Look::Open, Look::Open}, 0.0f, 1.0f}));

TEST_F(LevelProgressTest, StoredOpenPartsSurviveAndOpeningOnlyGrows) {
  store_->SetInt("level_button_1_1level1parts", 2);
  Build(4, 4, 8000);
  ASSERT_EQ(level->levelParts.size(), 4u);
  // The stored value is a count: 2 covers indexes 0 and 1, so index 2 is the first closed part.
  EXPECT_TRUE(level->levelParts[1]->activeSelf());
  EXPECT_FALSE(level->levelParts[2]->activeSelf());
  level->OpenPart(3);
  EXPECT_TRUE(level->levelParts[2]->activeSelf());
  EXPECT_EQ(store_->GetInt("level_button_1_1level1parts"), 3);
  // A count below the current one is ignored, so a late or repeated call cannot close a part.
  level->OpenPart(2);
  EXPECT_EQ(level->partsOpen, 3);
}

TEST_F(LevelProgressTest, CompletionIsRecordedOnceAndEachNewLevelAddsAGear) {
  Build(4, 4, 8000);
  progress->CheckComplete();
  EXPECT_FALSE(progress->complete);
  Earn(8000);
  progress->CheckComplete();
  EXPECT_TRUE(progress->complete);
  EXPECT_EQ(store_->GetInt("gears"), 1);
  EXPECT_EQ(store_->GetInt("level_button_1_1finished"), 1);
  EXPECT_EQ(store_->GetInt("onelevelfinished"), 1);
  // Lowered by hand, so the next call shows whether CheckComplete would raise it again.
  progress->complete = false;
  progress->CheckComplete();
  EXPECT_FALSE(progress->complete);  // already finished: nothing happens
  store_->SetInt("level_button_1_1finished", 0);  // a replay clears it
  progress->CheckComplete();
  EXPECT_EQ(store_->GetInt("gears"), 1);  // not a new level: no new gear
}

TEST_F(LevelProgressTest, GateOpensOnTheThirdHitAndIgnoresHitsWhileOpening) {
  auto& gateObject = scene().CreateObject("gate");
  // Kept inactive until ballsNeeded is set, so the gate wakes with its final value.
  gateObject.SetActive(false);
  auto& animator = gateObject.AddComponent<engine::Animator>();
  auto& gate = gateObject.AddComponent<OpenGates>();
  gate.ballsNeeded = 3;
  gateObject.SetActive(true);
  gate.RegisterHit();
  gate.RegisterHit();
  EXPECT_TRUE(gate.canOpen());
  gate.RegisterHit();
  // The third hit starts the opening and clears the count at once, which is why hits() reads 0 and
  // not 3.
  EXPECT_FALSE(gate.canOpen());
  EXPECT_EQ(gate.hits(), 0);
  gate.RegisterHit();  // ignored while opening
  EXPECT_EQ(gate.hits(), 0);
  Seconds(1);
  EXPECT_TRUE(gate.canOpen());
  (void)animator;
}

}  // namespace
