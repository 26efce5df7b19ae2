// The forge's numbers: prices and income grow 5 % a level with whole-number steps, milestones
// pay gems, and the largest purchase stops at the wallet and at 2000 levels.
#include "game/levels/ForgeEconomics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using namespace ForgeEconomics;

TEST(ForgeEconomicsTest, PricesAndIncomeGrowInWholeSteps) {
  const BigInteger start(1000);
  EXPECT_EQ(StepPrice(start, 1), BigInteger(1000));
  EXPECT_EQ(StepPrice(start, 2), BigInteger(1050));
  EXPECT_EQ(StepPrice(start, 3), BigInteger(1102));
  EXPECT_EQ(StepPrice(start, 4), BigInteger(1157));
  BigInteger singles;
  for (int lvl = 1; lvl < 11; ++lvl) singles += CalculateSumPriceFromToLevel(start, lvl, lvl + 1);
  EXPECT_EQ(CalculateSumPriceFromToLevel(start, 1, 11), singles);
  EXPECT_EQ(CalculateSumPriceFromToLevel(start, 5, 5), BigInteger(0));
  EXPECT_EQ(CalculateRevenue(BigInteger(200), 3, 2), BigInteger(440));  // 200, 210, 220; x2
  EXPECT_EQ(CalculateRevenue(BigInteger(200), 1, 1), BigInteger(200));
}

TEST(ForgeEconomicsTest, MilestonesGiveGemsAndNameTheNextBoost) {
  struct Case {
    int from, levels, gems;
  };
  for (const Case c : {Case{1, 10, 1}, Case{1, 100, 14}, Case{90, 10, 5}, Case{100, 10, 1}, Case{11, 13, 0}}) {
    EXPECT_EQ(GemsBetween(c.from, c.levels), c.gems) << c.from << "+" << c.levels;
  }
  for (const auto& [lvl, next] : {std::pair{24, 25}, std::pair{25, 50}, std::pair{99, 100}, std::pair{100, 110}}) {
    EXPECT_EQ(NextBoostLevel(lvl), next) << lvl;
  }
  EXPECT_EQ(NextMilestoneGems(3), 1);
  EXPECT_EQ(NextMilestoneGems(60), 3);
  EXPECT_EQ(NextMilestoneGems(80), 5);
}

TEST(ForgeEconomicsTest, TheBarEmptiesAtEveryMilestone) {
  for (int lvl : {10, 25, 50, 75, 100}) EXPECT_FLOAT_EQ(GetProgressFill(lvl), 0.0f) << lvl;
  EXPECT_FLOAT_EQ(GetProgressFill(30), 5.0f / 25.0f);
  EXPECT_FLOAT_EQ(GetNextLvlProgress(3, 8), 0.8f);
  EXPECT_FLOAT_EQ(GetNextLvlProgress(3, 53), 1.0f);   // past the milestone: full
  EXPECT_FLOAT_EQ(GetNextLvlProgress(90, 140), 1.0f);  // into the next hundred: full
}

TEST(ForgeEconomicsTest, TheLargestPurchaseStaysBelowTheWalletAndStopsAt2000Levels) {
  const BigInteger start(1000);
  // Exactly one level's price buys nothing here: the sum must stay strictly below the money.
  EXPECT_EQ(AffordableMax(start, 1, BigInteger(1000)).levels, 0);
  EXPECT_EQ(AffordableMax(start, 1, BigInteger(1001)).levels, 1);
  const Purchase three = AffordableMax(start, 1, CalculateSumPriceFromToLevel(start, 1, 5));
  EXPECT_EQ(three.levels, 3);
  EXPECT_EQ(three.price, CalculateSumPriceFromToLevel(start, 1, 4));
  const Purchase capped = AffordableMax(start, 2000, BigInteger::Pow(BigInteger(10), 200));
  EXPECT_EQ(capped.levels, kMaxCountedLevels);
  EXPECT_EQ(capped.price, CalculateSumPriceFromToLevel(start, 2000, 4000));
}

// Level by level from the start, as the figures are defined; the kept sequences must agree to
// the last digit whatever was asked before and however many start values take turns.
BigInteger PriceByHand(const BigInteger& start, int lvl) {
  BigInteger p = start;
  for (int i = 2; i <= lvl; ++i) p = p * 105 / 100;
  return p;
}

TEST(ForgeEconomicsTest, KeptSequencesAgreeWithWorkingEachLevelOut) {
  const std::vector<BigInteger> starts{BigInteger(1000), BigInteger(7), BigInteger(123456789), BigInteger(200),
                                       BigInteger(55), BigInteger(1000)};
  struct Range {
    int from, to;
  };
  for (const Range r : {Range{0, 1}, Range{0, 3}, Range{-2, 2}, Range{1, 2}, Range{37, 90}, Range{3, 2},
                        Range{1990, 2041}, Range{9990, 10'010}, Range{10'050, 10'052}}) {
    for (const BigInteger& start : starts) {
      BigInteger sum, price = PriceByHand(start, r.from);
      for (int i = r.from; i < r.to; ++i) {
        sum += price;
        if (i >= 1) price = price * 105 / 100;
      }
      EXPECT_EQ(CalculateSumPriceFromToLevel(start, r.from, r.to), sum) << start.ToString() << " " << r.from << ".." << r.to;
      EXPECT_EQ(StepPrice(start, r.to), PriceByHand(start, r.to)) << start.ToString() << " " << r.to;
      EXPECT_EQ(CalculateRevenue(start, r.to, 3), PriceByHand(start, r.to) * 3) << start.ToString() << " " << r.to;
    }
  }
  const BigInteger money = CalculateSumPriceFromToLevel(BigInteger(7), 9000, 9800) + BigInteger(1);
  const Purchase far = AffordableMax(BigInteger(7), 9000, money);  // runs past the kept steps
  EXPECT_EQ(far.levels, 800);
  EXPECT_EQ(far.price, CalculateSumPriceFromToLevel(BigInteger(7), 9000, 9800));
}

}  // namespace
