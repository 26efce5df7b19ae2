/*
 * Checks how a strip of upgrade buttons loads its stored open flags, shows the parts its level
 * uses, and answers for them as a group. The fixture writes the flags, starts the session, builds
 * the screen and then enables five buttons, and every test starts from that state with parts 1 to
 * 3 open.
 */
#include "MachineScene.h"

namespace {
using machine_test::LevelTable;

// Level 2 of island 1 has five parts on a strip of eight buttons.
class UpgradeStripTest : public machine_test::MachineScene {
 protected:
  void SetUp() override {
    for (int n = 1; n <= 8; ++n) store_->SetInt("level_button_2_1upgradeBut" + std::to_string(n) + "open", n <= 3);
    Session(1, 2, {LevelTable({"0"}, {"1"}),
                   LevelTable({"0", "1", "2", "3", "4"}, {"1", "2", "3", "4", "5"})});
    BuildScreen(8);
    strip->ReEnebleButtons(5);
  }
};

TEST_F(UpgradeStripTest, ButtonsStartInStripOrderAndOnlyTheLevelsPartsShow) {
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(Part(n).myNum, n);
    EXPECT_EQ(Part(n).key, "UB" + std::to_string(n));
    EXPECT_EQ(Part(n).gameObject().activeSelf(), n <= 5) << n;
  }
  EXPECT_EQ(Part(4).startRevenue.str, "400");
  EXPECT_EQ(strip->OpenCont(), 3);
  EXPECT_EQ(strip->GetLastOpen(), &Part(3));
}

TEST_F(UpgradeStripTest, UpgradeAllRaisesOpenPartsInUseOnly) {
  // A stray stored flag must not let the free upgrade reach a button past the level's parts.
  Part(7).bought = true;
  Part(7).currLVL = 1;
  strip->UpgradeAll(10);
  EXPECT_EQ(Part(1).currLVL, 11);
  EXPECT_EQ(Part(3).currLVL, 11);
  EXPECT_EQ(Part(4).currLVL, 0);
  EXPECT_EQ(Part(7).currLVL, 1);
}

TEST_F(UpgradeStripTest, ClearDataForgetsEveryPart) {
  // SetUp stored an open flag for all eight buttons, zeros included, so a missing key here means
  // it was removed, also for buttons 6 to 8 past the level's parts.
  strip->ClearData();
  for (int n = 1; n <= 8; ++n) {
    EXPECT_FALSE(store_->HasKey("level_button_2_1upgradeBut" + std::to_string(n) + "open")) << n;
    EXPECT_FALSE(store_->HasKey("level_button_2_1UB" + std::to_string(n) + "lvl")) << n;
  }
}

TEST_F(UpgradeStripTest, NoOpenPartMeansNoLastOpen) {
  // Only the live flags are cleared; the store still holds 1 for parts 1 to 3.
  for (int n = 1; n <= 8; ++n) Part(n).bought = false;
  EXPECT_EQ(strip->GetLastOpen(), nullptr);
  EXPECT_EQ(strip->OpenCont(), 0);
}

}  // namespace
