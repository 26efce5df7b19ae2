#include "engine/core/ParseNumber.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {
// The browser build reads numbers through the fallback; where the standard library has the
// floating-point from_chars, both must accept and reject the same texts with the same values.
TEST(ParseNumberTest, FallbackAgreesWithFromChars) {
  const std::string_view texts[] = {"0",   "1.5", "-2.25", "3e2", ".5",  "1e-3", "10.", "",   "+1",
                                    " 1",  "1 ",  "0x10",  "1,5", "abc", "1e",   "--1", "1e99", "inf"};
  for (std::string_view text : texts) {
    float viaFallback = -7, viaFromChars = -7;
    const bool fallback = engine::detail::ParseFloatFallback(text, viaFallback);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), viaFromChars);
    const bool fromChars = ec == std::errc() && end == text.data() + text.size();
    EXPECT_EQ(fallback, fromChars) << "'" << text << "'";
    if (fallback && fromChars) {
      EXPECT_FLOAT_EQ(viaFallback, viaFromChars) << "'" << text << "'";
    }
  }
}

TEST(ParseNumberTest, WholeTextOrNothing) {
  int whole = 0;
  EXPECT_TRUE(engine::ParseNumber("42", whole));
  EXPECT_EQ(whole, 42);
  EXPECT_FALSE(engine::ParseNumber("42x", whole));
  double real = 0;
  EXPECT_TRUE(engine::ParseNumber("0.25", real));
  EXPECT_DOUBLE_EQ(real, 0.25);
  EXPECT_FALSE(engine::ParseNumber("0.25 ", real));
}
}  // namespace
