// A wallet label counts to a new amount over its seconds and settles on the exact amount.
#include "game/economy/AmountCounter.h"

#include "engine/ui/Text.h"
#include "game/economy/StringFormats.h"
#include "support/AllocationCounter.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class AmountCounterTest : public testing_support::WorldFixture {
 protected:
  AmountCounter& MakeCounter(bool wholeUnits) {
    auto& object = scene().CreateObject("label");
    auto& counter = object.AddComponent<AmountCounter>();
    counter.text = &object.AddComponent<engine::Text>();
    counter.wholeUnits = wholeUnits;
    return counter;
  }
};

TEST_F(AmountCounterTest, CountsThroughFiguresBetweenAndEndsOnTheExactAmount) {
  struct Case {
    const char* from;
    const char* to;
    bool wholeUnits;
  };
  // Coins in hundredths (a payment, a purchase that lowers the balance, an amount far past any
  // double's exactness) and whole stars.
  for (const Case c : {Case{"0", "123456", false}, Case{"900000", "100", false},
                       Case{"1", "123456789012345678901234567890123456789", false}, Case{"3", "1500", true}}) {
    SCOPED_TRACE(c.to);
    AmountCounter& counter = MakeCounter(c.wholeUnits);
    const BigInteger from = BigInteger::Parse(c.from), to = BigInteger::Parse(c.to);
    counter.CountTo(from);
    EXPECT_EQ(counter.shown(), from) << "the first figure is shown at once";
    counter.CountTo(to);
    Seconds(0.15);
    EXPECT_TRUE(counter.counting());
    const BigInteger low = std::min(from, to), high = std::max(from, to);
    EXPECT_GT(counter.shown(), low);
    EXPECT_LT(counter.shown(), high);
    Seconds(0.3);
    EXPECT_FALSE(counter.counting());
    EXPECT_EQ(counter.shown(), to);
    EXPECT_EQ(counter.text->text, StringFormats::FormatBigInt(c.wholeUnits ? to * 100 : to, 3));
  }
}

TEST_F(AmountCounterTest, ANewAmountOnTheWayCountsOnFromTheFigureShown) {
  AmountCounter& counter = MakeCounter(false);
  counter.CountTo(BigInteger(0));
  counter.CountTo(BigInteger(10000));
  Seconds(0.2);
  const BigInteger midway = counter.shown();
  counter.CountTo(BigInteger(20000));
  EXPECT_EQ(counter.shown(), midway) << "no jump back to the old start, nor ahead to the new amount";
  Seconds(0.5);
  EXPECT_EQ(counter.shown(), 20000);
}

// Balls pay every frame in steady play: counting to each new balance stays off the heap.
TEST_F(AmountCounterTest, SteadyPaymentsCountWithoutAllocating) {
  AmountCounter& counter = MakeCounter(false);
  BigInteger balance = BigInteger::Parse("123456789012345678901234");
  const BigInteger payment(12345);
  counter.CountTo(balance);
  for (int i = 0; i < 30; ++i) {  // warm: storage and text at their sizes
    balance += payment;
    counter.CountTo(balance);
    Frames(1);
  }
  allocation_counter::allocations = 0;
  allocation_counter::counting = true;
  for (int i = 0; i < 120; ++i) {
    balance += payment;
    counter.CountTo(balance);
    counter.Update();
  }
  allocation_counter::counting = false;
  EXPECT_EQ(allocation_counter::allocations.load(), 0);
}

}  // namespace
