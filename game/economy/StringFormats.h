#pragma once
// StringFormats: how amounts, counts and durations are written on screen.
//
// Amounts are shown short: at most `digits` significant figures cut (never rounded) and a
// magnitude suffix, "1,23K", "45,6M", "789aa", and past the last suffix "1,23e405". Money is
// counted in hundredths of a coin, so FormatBigInt is also the one place that divides by 100.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/economy/BigInteger.h"

class StringFormats {
 public:
  static constexpr int kSuffixCount = 134;
  // Entry k stands for 10^(3k): "K", "M", "B", "t", then "aa" ... "ez". Entry 0 is empty so
  // that an index is its thousands group.
  using SuffixTable = std::array<std::string_view, kSuffixCount + 1>;
  static const SuffixTable sufixes;
  static const SuffixTable sufixesChinesse;
  // Set by the language settings: suffixed amounts then take sufixesChinesse.
  static inline bool useChineseSuffixes = false;

  // `amount` in hundredths. Under 100 whole units: one decimal digit, rounded half away from
  // zero, written with the culture's decimal separator and without a trailing ".0". From 100
  // units: whole units, suffixed from `digits` + 1 digits on, where the mark is always ','.
  // A negative amount is written as '-' and the text of its magnitude. `digits` below 1 counts
  // as 1.
  static std::string FormatBigInt(const BigInteger& amount, int digits);
  // Whole units: plain up to `digits` digits, then suffixed as FormatBigInt does.
  static std::string FormatInt(int num, int digits);
  // "/s", or "/秒" under the Chinese language setting: what rate texts end with.
  static const char* PerSecond() { return useChineseSuffixes ? "/秒" : "/s"; }
  // "hh:mm:ss" or "mm:ss" from whole seconds (truncated); in "mm:ss" whole hours are dropped,
  // and negative durations show as zero.
  static std::string SecondsToTimeFormat(float seconds, bool hrs);
  // Removes at most `c` trailing `ch` characters.
  static std::string Trim(std::string str, char ch, int c);
  // Milliseconds since 1970-01-01 00:00:00 UTC from the engine's wall clock.
  static std::int64_t GerCurrentUtcUnixTimestamp();
};
