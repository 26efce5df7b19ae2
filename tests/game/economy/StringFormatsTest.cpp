/*
 * Pins how amounts, times and timestamps turn into text. FormatBigInt takes hundredths of a coin
 * and has three ranges: below 100 coins it rounds to one decimal, above that it cuts to three
 * digits with a suffix, and past the last suffix it switches to exponents. The decimal separator
 * and the suffix choice are global settings, so the fixture restores both after each test.
 */
#include "game/economy/StringFormats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/time/WallClock.h"

namespace {

struct AmountCase {
  std::string hundredths;
  std::string shown;
};

// Amount of `wholeUnits` coins in the game's unit, hundredths.
std::string Coins(const std::string& wholeUnits) { return wholeUnits + "00"; }

// The 3 is the number of digits kept. A failure names the raw amount, since several amounts share
// one text.
void ExpectShown(const std::vector<AmountCase>& cases) {
  for (const AmountCase& c : cases) {
    EXPECT_EQ(StringFormats::FormatBigInt(BigInteger::Parse(c.hundredths), 3), c.shown)
        << "amount " << c.hundredths;
  }
}

class StringFormatsTest : public ::testing::Test {
 protected:
  // Both settings outlive a test, so a comma left behind would break the tests that expect a
  // point.
  void TearDown() override {
    engine::culture::SetDecimalSeparator('.');
    StringFormats::useChineseSuffixes = false;
  }
};

TEST_F(StringFormatsTest, SmallAmountsShowOneDecimalAtMost) {
  // 0.04 coins rounds to 0 and 0.05 to 0.1, while 99.95 and 99.99 round up to 100. A zero decimal
  // is dropped.
  ExpectShown({{"0", "0"},       {"4", "0"},       {"5", "0.1"},     {"50", "0.5"},
               {"100", "1"},     {"150", "1.5"},   {"1000", "10"},   {"1230", "12.3"},
               {"1234", "12.3"}, {"9999", "100"},  {"1200", "12"},   {"1005", "10.1"},
               {"995", "10"},    {"9995", "100"}});
}

TEST_F(StringFormatsTest, HalvesRoundAwayFromZeroOnTheDecimalText) {
  // The doubles nearest to 1.15, 0.15 and 4.35 lie just below them and would round down.
  ExpectShown({{"115", "1.2"}, {"15", "0.2"}, {"435", "4.4"}, {"114", "1.1"}});
}

TEST_F(StringFormatsTest, SmallAmountsUseTheCultureSeparator) {
  engine::culture::SetDecimalSeparator(',');
  ExpectShown({{"150", "1,5"}, {"100", "1"}, {"1234", "12,3"}, {"9999", "100"}, {"5", "0,1"},
               {"4", "0"}, {"115", "1,2"}});
}

TEST_F(StringFormatsTest, LargeAmountsAreCutAndSuffixed) {
  // From 100 coins on, digits are cut, not rounded: 1999.99 gives 1,99K. Suffixes advance every
  // three zeros, so 45 followed by 90 zeros uses entry 30, az.
  ExpectShown({{"10000", "100"},       {"99999", "999"},       {"100000", "1K"},
               {"101000", "1,01K"},    {"110000", "1,1K"},     {"123456", "1,23K"},
               {"199999", "1,99K"},    {"1234567", "12,3K"},   {"1010000", "10,1K"},
               {"1200000", "12K"},     {"12345678", "123K"},   {"123456789", "1,23M"},
               {Coins("1" + std::string(12, '0')), "1t"},
               {Coins("1" + std::string(15, '0')), "1aa"},
               {Coins("45" + std::string(90, '0')), "45az"},
               {Coins("1" + std::string(93, '0')), "1ba"}});
}

TEST_F(StringFormatsTest, SuffixedAmountsKeepTheCommaInAnyCulture) {
  for (char separator : {'.', ','}) {
    engine::culture::SetDecimalSeparator(separator);
    ExpectShown({{"101000", "1,01K"}, {"123456789", "1,23M"}});
  }
}

TEST_F(StringFormatsTest, PastTheLastSuffixAmountsUseExponents) {
  // The last suffix, ez, stands for 10^402, so three leading digits reach just below 10^405.
  // Beyond that the digits are still cut and trailing zeros dropped: 120 and 403 zeros give
  // 1,2e405.
  ExpectShown({{Coins("1" + std::string(404, '0')), "100ez"},
               {Coins("123" + std::string(402, '7')), "123ez"},
               {Coins("123" + std::string(403, '0')), "1,23e405"},
               {Coins("105" + std::string(403, '9')), "1,05e405"},
               {Coins("120" + std::string(403, '0')), "1,2e405"},
               {Coins("1" + std::string(405, '0')), "1e405"},
               {Coins("4" + std::string(999, '0')), "4e999"}});
}

TEST_F(StringFormatsTest, SuffixTablesFollowTheLetterRule) {
  for (const auto* table : {&StringFormats::sufixes, &StringFormats::sufixesChinesse}) {
    // Five leading entries are followed by the pairs aa to ez, 5 * 26 = 130 of them.
    ASSERT_EQ(table->size(), 135u);
    EXPECT_EQ((*table)[1], "K");
    EXPECT_EQ((*table)[4], "t");
    EXPECT_EQ((*table)[5], "aa");
    EXPECT_EQ((*table)[30], "az");
    EXPECT_EQ((*table)[31], "ba");
    EXPECT_EQ((*table)[134], "ez");
  }
  EXPECT_EQ(StringFormats::sufixes, StringFormats::sufixesChinesse);

  // Both tables are equal, so switching the flag must not change any text.
  StringFormats::useChineseSuffixes = true;
  ExpectShown({{"123456789", "1,23M"}, {Coins("1" + std::string(404, '0')), "100ez"}});
}

TEST_F(StringFormatsTest, FormatIntCutsWholeNumbers) {
  struct Case {
    int num;
    const char* shown;
  };
  // These are whole numbers, not hundredths, so 1000 is already 1K. The largest int, 2147483647,
  // is cut to 2,14B.
  for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1K"}, Case{1500, "1,5K"},
                       Case{25000, "25K"}, Case{10100, "10,1K"}, Case{100000, "100K"},
                       Case{12345678, "12,3M"}, Case{123456789, "123M"},
                       Case{2147483647, "2,14B"}}) {
    EXPECT_EQ(StringFormats::FormatInt(c.num, 3), c.shown) << c.num;
  }
}

TEST_F(StringFormatsTest, SecondsToTimeFormat) {
  struct Case {
    float seconds;
    bool hrs;
    const char* shown;
  };
  // Fractions of a second are cut and negative times show as zero. Without hours the minutes wrap,
  // so 3661 seconds shows 01:01; with them, the hour field grows past two digits.
  for (const Case c : {Case{59.9f, false, "00:59"},      Case{60, false, "01:00"},
                       Case{3599, true, "00:59:59"},     Case{3600, true, "01:00:00"},
                       Case{35999, true, "09:59:59"},    Case{36000, true, "10:00:00"},
                       Case{360000, true, "100:00:00"},  Case{-5, true, "00:00:00"},
                       Case{3661, false, "01:01"},       Case{0.99f, false, "00:00"},
                       Case{7325, true, "02:02:05"}}) {
    EXPECT_EQ(StringFormats::SecondsToTimeFormat(c.seconds, c.hrs), c.shown) << c.seconds;
  }
}

TEST_F(StringFormatsTest, TrimRemovesAtMostTheGivenCount) {
  // Only the end of the text is trimmed, and it stops at the first other character, so the inner
  // zero of 1020 stays.
  EXPECT_EQ(StringFormats::Trim("1200", '0', 1), "120");
  EXPECT_EQ(StringFormats::Trim("1200", '0', 5), "12");
  EXPECT_EQ(StringFormats::Trim("1020", '0', 2), "102");
  EXPECT_EQ(StringFormats::Trim("000", '0', 2), "0");
}

TEST_F(StringFormatsTest, UnixTimestampIsWholeMillisecondsOfTheClock) {
  // The clock counts microseconds: the last 999 are cut, not rounded up, and the 180 minute offset
  // does not shift the result.
  engine::ManualWallClock clock(1'767'225'600'123'999, 180);
  engine::SetClock(&clock);
  EXPECT_EQ(StringFormats::GerCurrentUtcUnixTimestamp(), 1'767'225'600'123);
  // The clock is a local variable, so it must be uninstalled before it goes out of scope.
  engine::SetClock(nullptr);
}

}  // namespace
