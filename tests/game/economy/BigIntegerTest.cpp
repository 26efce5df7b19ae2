/*
 * Checks BigInteger's parsing, division, conversions and text output, and BigInt, which holds the
 * same amount as text. Expected values are mostly compared as decimal strings, since many lie
 * beyond any built-in integer. The payment test swaps GMP's process-wide memory functions for
 * counting ones, so it depends on them being put back afterwards.
 */
#include "game/economy/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/economy/BigInt.h"

namespace {

TEST(BigIntegerTest, ParsesOptionalMinusAndDigits) {
  // The nines straddle the signed 64-bit maximum, 9223372036854775807: the shorter run fits and
  // the longer one does not.
  for (const std::string text : {"0", "7", "-42", "999999999999999999", "9999999999999999999",
                                 "-123456789012345678901234567890"}) {
    EXPECT_EQ(BigInteger::Parse(text).ToString(), text);
  }
  // Minus zero and leading zeros are accepted but not kept, so text survives a round trip only in
  // its shortest form.
  EXPECT_EQ(BigInteger::Parse("-0").ToString(), "0");
  EXPECT_EQ(BigInteger::Parse("0007").ToString(), "7");
  // Longer than anything the game reaches, to go past the parser's stack buffer.
  const std::string huge = "9" + std::string(700, '1');
  EXPECT_EQ(BigInteger::Parse(huge).ToString(), huge);
}

TEST(BigIntegerTest, RejectsAnythingElse) {
  for (const char* text : {"", "-", "+1", " 1", "1 ", "1.0", "1e3", "--1", "12a", "0x10", "1,000",
                           "\xd9\xa3"}) {
    EXPECT_THROW(BigInteger::Parse(text), std::invalid_argument) << '"' << text << '"';
    // The 5 is a marker: a failed TryParse must leave its output argument as it was.
    BigInteger untouched = 5;
    EXPECT_FALSE(BigInteger::TryParse(text, untouched));
    EXPECT_EQ(untouched, 5);
  }
}

TEST(BigIntegerTest, ToInt32ThrowsOutsideThirtyTwoBits) {
  EXPECT_EQ(BigInteger(std::numeric_limits<std::int32_t>::max()).ToInt32(), 2147483647);
  // Written as a subtraction because 2147483648 by itself does not fit an int.
  EXPECT_EQ(BigInteger(std::numeric_limits<std::int32_t>::min()).ToInt32(), -2147483647 - 1);
  EXPECT_THROW(BigInteger::Parse("2147483648").ToInt32(), std::overflow_error);
  EXPECT_THROW(BigInteger::Parse("-2147483649").ToInt32(), std::overflow_error);
}

TEST(BigIntegerTest, DivisionTruncatesTowardZero) {
  // In each row quotient * b + remainder gives a back, as in -3 * 2 + -1 = -7, so the remainder
  // takes the sign of a.
  struct Case { int a, b, quotient, remainder; };
  for (const Case c :
       {Case{7, 2, 3, 1}, Case{-7, 2, -3, -1}, Case{7, -2, -3, 1}, Case{-7, -2, 3, -1}}) {
    EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), c.quotient) << c.a << " / " << c.b;
    // Dividing by a built-in integer must agree with dividing by a BigInteger.
    EXPECT_EQ(BigInteger(c.a) / std::int64_t{c.b}, c.quotient) << c.a << " / " << c.b;
    EXPECT_EQ(BigInteger(c.a) % BigInteger(c.b), c.remainder) << c.a << " % " << c.b;
  }
  EXPECT_THROW(BigInteger(1) / BigInteger(0), std::domain_error);
  EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
  EXPECT_THROW(BigInteger(1) % BigInteger(0), std::domain_error);
}

TEST(BigIntegerTest, ArithmeticBeyondSixtyFourBits) {
  const BigInteger big = BigInteger::Pow(2, 100);
  EXPECT_EQ(big.ToString(), "1267650600228229401496703205376");
  EXPECT_EQ(BigInteger::Pow(12345, 0), 1);
  EXPECT_EQ(big * 3 - big - big, big);
  EXPECT_EQ(-big + big, 0);
  // Multiplying first keeps the percentage exact: the true result ends in 284.5, and the division
  // drops the half.
  EXPECT_EQ(BigInteger::Parse("123456789012345678901234567890") * 105 / 100,
            BigInteger::Parse("129629628462962962846296296284"));
  EXPECT_LT(-big, std::numeric_limits<std::int64_t>::min());
  EXPECT_GT(big, std::numeric_limits<std::int64_t>::max());
  // The 64-bit minimum has no positive counterpart in its own type, so its magnitude cannot be had
  // by plain negation.
  EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).ToString(),
            "-9223372036854775808");
  EXPECT_EQ(BigInteger(std::numeric_limits<std::uint64_t>::max()).ToString(),
            "18446744073709551615");
}

TEST(BigIntegerTest, DoubleConversions) {
  EXPECT_EQ(BigInteger::FromDouble(2.9), 2);
  EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
  EXPECT_EQ(BigInteger::FromDouble(1e20).ToString(), "100000000000000000000");
  EXPECT_THROW(BigInteger::FromDouble(std::nan("")), std::overflow_error);
  EXPECT_THROW(BigInteger::FromDouble(-INFINITY), std::overflow_error);

  EXPECT_EQ(BigInteger(-12345).ToDouble(), -12345.0);
  EXPECT_EQ(BigInteger::Pow(10, 308).ToDouble(), 1e308);
  EXPECT_EQ(BigInteger::Parse("123456789012345678901234567890").ToDouble(), 1.2345678901234568e29);
  // 2^53 + 1 is a tie between 2^53 and 2^53 + 2 and goes to the even one; 2^53 + 3 goes up.
  EXPECT_EQ((BigInteger::Pow(2, 53) + 1).ToDouble(), 9007199254740992.0);
  // 2^53 + 3 is halfway between ...994 and ...996; cutting the extra bit off would give ...994.
  EXPECT_EQ((BigInteger::Pow(2, 53) + 3).ToDouble(), 9007199254740996.0);
  // Too large for a double becomes a signed infinity, whereas FromDouble throws when given one.
  EXPECT_EQ(BigInteger::Pow(10, 400).ToDouble(), INFINITY);
  EXPECT_EQ((-BigInteger::Pow(10, 400)).ToDouble(), -INFINITY);
}

TEST(BigIntegerTest, AppendToKeepsWhatIsThere) {
  std::string text = "money=";
  BigInteger(-1234).AppendTo(text);
  EXPECT_EQ(text, "money=-1234");
  // WriteTo replaces the whole string, where AppendTo adds to its end.
  BigInteger(56).WriteTo(text);
  EXPECT_EQ(text, "56");
}

// Counts GMP's heap traffic while alive, forwarding to the functions it replaces.
class GmpAllocationCounter {
 public:
  GmpAllocationCounter() {
    // The current functions must be saved before the swap, because Alloc and Realloc forward
    // through these pointers. The free function stays in place, so releases are not counted.
    mp_get_memory_functions(&alloc_, &realloc_, &free_);
    calls_ = 0;
    mp_set_memory_functions(&Alloc, &Realloc, free_);
  }
  ~GmpAllocationCounter() { mp_set_memory_functions(alloc_, realloc_, free_); }
  int calls() const { return calls_; }

 private:
  static void* Alloc(std::size_t size) {
    ++calls_;
    return alloc_(size);
  }
  static void* Realloc(void* block, std::size_t old, std::size_t size) {
    ++calls_;
    return realloc_(block, old, size);
  }

  // Static because GMP takes plain function pointers with no context argument. Only one counter
  // may be alive at a time: a second would save Alloc as its own target and recurse without end.
  static inline void* (*alloc_)(std::size_t) = nullptr;
  static inline void* (*realloc_)(void*, std::size_t, std::size_t) = nullptr;
  static inline void (*free_)(void*, std::size_t) = nullptr;
  static inline int calls_ = 0;
};

TEST(BigIntegerTest, WarmPaymentPathDoesNotAllocate) {
  // What a wallet does per payment: revenue times the boost, added to the balance, written out.
  BigInteger balance = BigInteger::Parse("123456789012345678901234567890");
  const BigInteger revenue = BigInteger::Parse("98765432109876543210");
  BigInteger payment;
  std::string stored;
  auto pay = [&] {
    payment = revenue;
    payment *= 6;
    balance += payment;
    balance.WriteTo(stored);
  };
  // The first payment grows the numbers and the string to their working size, so the counter is
  // created only after it.
  pay();
  const char* storage = stored.data();

  GmpAllocationCounter counter;
  for (int i = 0; i < 100; ++i) pay();
  EXPECT_EQ(counter.calls(), 0);
  // The GMP counter does not see the string's own buffer, so an unchanged address stands in for
  // that check.
  EXPECT_EQ(stored.data(), storage);
  // One warming payment and 100 counted ones, each six times the revenue, make 606. The balance
  // stays at 30 digits throughout.
  const BigInteger expected = BigInteger::Parse("123456789012345678901234567890") + revenue * 606;
  EXPECT_EQ(stored, expected.ToString());
}

TEST(BigIntTest, HoldsTheAmountAsText) {
  BigInt holder;
  EXPECT_EQ(holder.str, "0");
  EXPECT_EQ(holder.value(), 0);

  holder.setValue(BigInteger::Pow(10, 30) * -1);
  EXPECT_EQ(holder.ToString(), "-1" + std::string(30, '0'));
  EXPECT_EQ(BigInt(BigInteger(250)).str, "250");

  // Assigning the text directly checks nothing; the error appears when value() parses it.
  holder.str = "12 000";
  EXPECT_THROW(holder.value(), std::invalid_argument);
}

}  // namespace
