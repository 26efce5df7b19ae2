/*
 * Checks the revenue and price arithmetic of a part against second implementations written out in
 * the test. WalkSheet steps level by level with GMP integers and SheetPercent recomputes the
 * growth rate, so an error in the game's tables or in remembered results shows up as a difference.
 * The tests read levels in ascending and in shuffled order, and change the starting values midway.
 * The last part does the same for the number of affordable levels, comparing MaxAffordableLevels
 * with a simple counting loop.
 */
#include "game/machine/PartEconomics.h"
#include "game/machine/UpgradeButton.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The worked example of the economy: a part with 10 coins of revenue at level 1.
UpgradeButton TenCoinPart() {
  // Amounts are in hundredths: 1000 is 10 coins, and the first price of 15000 is fifteen times
  // that.
  UpgradeButton part;
  part.startRevenue = BigInt(BigInteger(1000));
  part.startPrice = BigInt(BigInteger(15000));
  return part;
}

// The growth percentage written out again from the growth rules, apart from the game's code.
int SheetPercent(int i) {
  // The band factors for positions 51 to 349 of a 350-level cycle, fifty levels to an entry;
  // positions 0 to 50 are handled apart.
  static constexpr double kBands[] = {0.7, 1.5, 0.5, 1.75, 0.4, 1.2};
  const int b = i % 350;
  // For b = 51 the index is 50 / 50 - 1 = 0, and for b = 349 it is 348 / 50 - 1 = 5, the last
  // entry. Positions 0 to 50 use 2.5 in the first cycle and 1.0 in later ones, so step 350 already
  // takes 1.0.
  const double band = b <= 50 ? (i < 350 ? 2.5 : 1.0) : kBands[(b - 1) / 50 - 1];
  double power = 0.9;
  // The exponent is 0.9 to the power 1 + i / 25 and shrinks every 25 levels. Step 1 gives 17.5 ^
  // 0.9 = 13.1, so 13 percent; step 25 gives 17.5 ^ 0.81 = 10.2, so 10. As the exponent nears 0
  // the result settles at 1 percent and does not reach 0.
  for (int k = 0; k < i / 25; ++k) power *= 0.9;
  return static_cast<int>(std::nearbyint(std::pow(7.0 * band, power)));
}

// Revenue at levels 1..maxLevel and step prices 1..maxLevel, walked with plain mpz arithmetic.
struct Sheet {
  std::vector<mpz_class> revenue;  // revenue[level]
  std::vector<mpz_class> step;     // step[i]: price of level i -> i + 1
};

// Index 0 stays unused so that indexes equal levels; maxLevel has to be at least 1.
Sheet WalkSheet(long startRevenue, long startPrice, int maxLevel) {
  Sheet s{std::vector<mpz_class>(maxLevel + 1), std::vector<mpz_class>(maxLevel + 1)};
  s.revenue[1] = startRevenue;
  s.step[1] = startPrice;
  for (int i = 1; i < maxLevel; ++i) {
    mpz_class r = s.revenue[i] * (10000 + 100 * SheetPercent(i));
    // The division cuts the fraction at every level and the cut value feeds the next one, so a
    // closed formula would drift away from this walk. Level 2 is 1000 * 11300 / 10000 = 1130.
    mpz_tdiv_q_ui(r.get_mpz_t(), r.get_mpz_t(), 10000);
    s.revenue[i + 1] = r;
    mpz_class p = s.step[i] * 105;
    // Prices grow by five percent and are cut the same way: 15750 * 105 / 100 = 16537.5 becomes
    // 16537.
    mpz_tdiv_q_ui(p.get_mpz_t(), p.get_mpz_t(), 100);
    s.step[i + 1] = p;
  }
  return s;
}

std::string Text(const mpz_class& v) { return v.get_str(); }

TEST(PartEconomicsTest, WorkedExampleOfATenCoinPart) {
  UpgradeButton part = TenCoinPart();
  EXPECT_EQ(part.CalculateRevenue(0), 1000);
  EXPECT_EQ(part.CalculateRevenue(1), 1000);
  EXPECT_EQ(part.CalculateRevenue(2), 1130);
  struct Step {
    int from;
    int to;
    long price;
  };
  // The step from 0 to 1 costs no coins, so 0 to 3 sums to the same 15000 + 15750 = 30750 as 1 to
  // 3. An empty or backward range costs 0.
  for (const Step s : {Step{0, 1, 0}, Step{1, 2, 15000}, Step{2, 3, 15750}, Step{3, 4, 16537},
                       Step{1, 3, 30750}, Step{0, 3, 30750}, Step{5, 5, 0}, Step{4, 2, 0}}) {
    EXPECT_EQ(part.CalculateSumPriceFromToLevel(s.from, s.to), s.price) << s.from << " -> " << s.to;
  }
}

TEST(PartEconomicsTest, GrowthPerLevelFollowsTheBands) {
  struct Band {
    int first;
    int last;
    int percent;
  };
  for (const Band b : {Band{1, 24, 13}, Band{25, 49, 10}, Band{50, 50, 8}, Band{51, 100, 3},
                       Band{101, 124, 4}, Band{125, 150, 3}, Band{151, 200, 2}, Band{201, 224, 3},
                       Band{225, 250, 2}, Band{251, 300, 1}, Band{301, 349, 2}, Band{350, 6000, 1}}) {
    for (int i = b.first; i <= b.last; ++i) {
      ASSERT_EQ(PartEconomics::GrowthPercent(i), b.percent) << "step " << i;
    }
  }
}

TEST(PartEconomicsTest, TabulatedPercentMatchesTheSheetFarPastTheTable) {
  for (int i = 1; i <= 20000; ++i) ASSERT_EQ(PartEconomics::GrowthPercent(i), SheetPercent(i)) << "step " << i;
}

TEST(PartEconomicsTest, RevenueAndPricesMatchAnIndependentWalkInAnyReadingOrder) {
  constexpr int kMax = 2000;
  const Sheet sheet = WalkSheet(1000, 15000, kMax);

  UpgradeButton ascending = TenCoinPart();
  for (int lvl = 1; lvl <= kMax; ++lvl) {
    ASSERT_EQ(ascending.CalculateRevenue(lvl).ToString(), Text(sheet.revenue[lvl])) << lvl;
    ASSERT_EQ(ascending.CalculateSumPriceFromToLevel(lvl, lvl + 1).ToString(), Text(sheet.step[lvl])) << lvl;
  }

  // Previews around a part's own level, as the upgrade menu reads them, in a scrambled order.
  UpgradeButton scrambled = TenCoinPart();
  std::vector<int> levels;
  for (int lvl = 1; lvl <= kMax; ++lvl) levels.push_back(lvl);
  // A fixed seed keeps the order the same from run to run, so a failure can be repeated.
  std::shuffle(levels.begin(), levels.end(), std::mt19937(7));
  for (int lvl : levels) {
    scrambled.currLVL = lvl;
    scrambled.SetPriceAndRevenue();
    ASSERT_EQ(scrambled.currRevenue.ToString(), Text(sheet.revenue[lvl])) << lvl;
    ASSERT_EQ(scrambled.currPrice.ToString(), Text(sheet.step[lvl])) << lvl;
    for (int ahead : {1, 10, 50}) {
      // The sheet ends at kMax, so previews beyond it have nothing to compare with.
      if (lvl + ahead > kMax) continue;
      ASSERT_EQ(scrambled.CalculateRevenue(lvl + ahead).ToString(), Text(sheet.revenue[lvl + ahead]));
      mpz_class sum = 0;
      for (int s = lvl; s < lvl + ahead; ++s) sum += sheet.step[s];
      ASSERT_EQ(scrambled.CalculateSumPriceFromToLevel(lvl, lvl + ahead).ToString(), Text(sum));
    }
  }
}

TEST(PartEconomicsTest, ANewStartingRevenueStartsTheWalkOver) {
  UpgradeButton part = TenCoinPart();
  // Reading level 40 first gives the part a result from the old start; if that were kept, the next
  // check at level 40 would fail.
  EXPECT_EQ(part.CalculateRevenue(40).ToString(), Text(WalkSheet(1000, 15000, 40).revenue[40]));
  part.startRevenue = BigInt(BigInteger(2500));
  part.startPrice = BigInt(BigInteger(37500));
  const Sheet sheet = WalkSheet(2500, 37500, 60);
  EXPECT_EQ(part.CalculateRevenue(40).ToString(), Text(sheet.revenue[40]));
  EXPECT_EQ(part.CalculateSumPriceFromToLevel(59, 60).ToString(), Text(sheet.step[59]));
}

TEST(PartEconomicsTest, LevelBarFillsTowardsTheNextFiftyLevelMark) {
  struct Case {
    int level;
    int next;
    float fill;
    float nextFill;
  };
  // The fill is the position within fifty levels: 120 gives 20 / 50 = 0.4. A preview that reaches
  // or passes the next mark shows a full bar, so 99 to 149 gives 1.0 and not 0.98.
  for (const Case c : {Case{100, 101, 0.0f, 0.02f}, Case{120, 149, 0.4f, 0.98f}, Case{99, 149, 0.98f, 1.0f},
                       Case{49, 50, 0.98f, 1.0f}, Case{0, 1, 0.0f, 0.02f}}) {
    UpgradeButton part;
    part.currLVL = c.level;
    EXPECT_FLOAT_EQ(part.GetProgressFill(), c.fill) << c.level;
    EXPECT_FLOAT_EQ(part.GetNextLvlProgress(c.next), c.nextFill) << c.level << " -> " << c.next;
  }
}

}  // namespace

namespace {
// The plain walk: levels are counted while the total of one level more is still below the money.
int WalkedMaxLevels(const BigInteger& first, const BigInteger& money, BigInteger& total) {
  BigInteger step = first, sum = first;
  int count = 0;
  total = first;
  // The comparison is strict, so money equal to the total does not count the last level. With a
  // first price of 15000 and 40000 in hand, 15000 and 30750 pass, 47287 does not, and the count is
  // 2. A first price of 0 would keep the sum at 0 and loop forever, hence the guard.
  while (first > 0 && sum < money) {
    total = sum;
    PartEconomics::PriceStep(step, 0);
    ++count;
    sum += step;
  }
  // At least one level is reported even when it cannot be paid for, and total then holds the price
  // of that one level.
  return count > 0 ? count : 1;
}

TEST(MaxAffordableLevelsTest, MatchesThePlainWalkLevelForLevelAndHasNoCap) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 400; ++i) {
    // Small first prices, and prices of hundreds of digits like those of parts at high levels.
    BigInteger first(static_cast<std::int64_t>(random() % 100000) + 1);
    if (i % 2 == 1) first += BigInteger::Pow(BigInteger(10), static_cast<unsigned>(random() % 400)) * static_cast<std::int64_t>(random() % 1000 + 1);
    // Around the exact cost of some number of levels, so the boundary itself is tried.
    BigInteger money, step = first;
    const int levels = static_cast<int>(random() % 300);
    for (int l = 0; l < levels; ++l) {
      money += step;
      PartEconomics::PriceStep(step, 0);
    }
    // Moves the money to one below, exactly at or one above the cost, the three amounts where a
    // wrong comparison would show.
    money += BigInteger(static_cast<std::int64_t>(random() % 3)) - 1;
    BigInteger expected, got;
    ASSERT_EQ(PartEconomics::MaxAffordableLevels(first, money, got), WalkedMaxLevels(first, money, expected))
        << first << " " << money;
    ASSERT_EQ(got, expected) << first << " " << money;
  }
  // 1 500 coins at level 1 and 10^300 coins: past the old 10 000.
  BigInteger total;
  // The exponent is 302 because the money is in hundredths too.
  EXPECT_EQ(PartEconomics::MaxAffordableLevels(BigInteger(150000), BigInteger::Pow(BigInteger(10), 302), total), 13946);
  EXPECT_EQ(PartEconomics::MaxAffordableLevels(BigInteger(0), BigInteger(100), total), 1) << "a free step is one level";
}
}  // namespace
