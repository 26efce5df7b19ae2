#pragma once
// PartEconomics: how a part's revenue and price grow from one level to the next.
//
// Revenue: the step from level i to i + 1 multiplies by (100 + pct(i)) / 100 with the division
// truncating at every step, where pct(i) = round((7 x GetRevMul(i)) ^ GetRevPow(i)) in double
// precision, halves to the even neighbour. Price: each step costs 5 % more than the one before,
// truncated. Both are exact big-integer walks; only the percentage comes from doubles.
#include "game/economy/BigInteger.h"

class PartEconomics {
 public:
  // The band factor of step i: bands of 50 levels inside each stretch of 350.
  static double GetRevMul(int i);
  // 0.9 raised to (i / 25 + 1) by repeated multiplication, not pow: the rounded percentage
  // depends on the exact double, and the tuned revenues were made with this one.
  static double GetRevPow(int i);
  // pct(i) from the formula, for any i.
  static int ComputeGrowthPercent(int i);
  // pct(i) from a table filled on first use. From level 1050 on every step is +1 %: there the
  // band factor is at most 1.75 and the power at most 0.9^43, so (7 x 1.75)^p < 1.03.
  static int GrowthPercent(int i);

  // revenue = revenue x (10000 + 100 x pct(i)) / 10000, the step from level i to i + 1.
  static void RevenueStep(BigInteger& revenue, int i);
  // price = price x 105 / 100, from the price of step i to that of step i + 1.
  static void PriceStep(BigInteger& price, int i);

  // The most levels `money` buys from a level whose next step costs `first`: the largest k whose
  // k steps together cost less than the money, their total in `total`; 1 and `first` when not
  // even one step is below it (the preview then shows the single level it cannot pay).
  static int MaxAffordableLevels(const BigInteger& first, const BigInteger& money, BigInteger& total);

  static constexpr int kTabulatedSteps = 1050;
};
