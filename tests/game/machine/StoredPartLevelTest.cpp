// A stored part level beyond what play reaches is clamped, and the bound lies past any price a
// player could pay.
#include <gmock/gmock.h>

#include "MachineScene.h"
#include "game/machine/PartEconomics.h"
#include "game/machine/StoredPartLevel.h"

namespace {
using machine_test::LevelTable;

class StoredPartLevelTest : public machine_test::MachineScene {};

TEST_F(StoredPartLevelTest, AnAbsurdStoredLevelIsReportedAndClamped) {
  store_->SetInt("level_button_1_1upgradeBut2open", 1);
  store_->SetInt("level_button_1_1UB1lvl", 2147483647);
  store_->SetInt("level_button_1_1UB2lvl", -8);
  Session(1, 1, {LevelTable({"0", "1"}, {"1", "2"})});
  BuildScreen(2);
  EXPECT_EQ(Part(1).currLVL, StoredPartLevel::kMaxLevel);
  EXPECT_EQ(store_->GetInt("level_button_1_1UB1lvl"), StoredPartLevel::kMaxLevel);
  EXPECT_EQ(Part(2).currLVL, 1);  // an open part starts at level 1
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("level_button_1_1UB1lvl")));
}

TEST(StoredPartLevelBound, TheCheapestPartPricedAtTheBoundCostsMoreThanTenToThe3000) {
  BigInteger price(1500);  // 1 coin of revenue, 15 coins to buy, in hundredths
  for (int i = 1; i < StoredPartLevel::kMaxLevel; ++i) PartEconomics::PriceStep(price, i);
  EXPECT_GT(price, BigInteger::Pow(BigInteger(10), 3000));
}

}  // namespace
