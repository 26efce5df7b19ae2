#include "game/economy/StringFormats.h"

#include <climits>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Culture.h"
#include "engine/time/WallClock.h"

namespace {
constexpr int kSingleLetterSuffixes = 4;
constexpr int kPairSuffixes = StringFormats::kSuffixCount - kSingleLetterSuffixes;

// Backing text of the two-letter suffixes, "aaab...ez", so the tables can be string views
// built at compile time: they exist before any other static initialiser can ask for them.
constexpr std::array<char, 2 * kPairSuffixes> kLetterPairs = [] {
  std::array<char, 2 * kPairSuffixes> letters{};
  for (int i = 0; i < kPairSuffixes; ++i) {
    letters[2 * i] = static_cast<char>('a' + i / 26);
    letters[2 * i + 1] = static_cast<char>('a' + i % 26);
  }
  return letters;
}();

constexpr StringFormats::SuffixTable BuildSuffixes() {
  StringFormats::SuffixTable table{"", "K", "M", "B", "t"};
  for (int i = 0; i < kPairSuffixes; ++i) {
    table[kSingleLetterSuffixes + 1 + i] = std::string_view(kLetterPairs.data() + 2 * i, 2);
  }
  return table;
}

void TrimAll(std::string& text, char ch) {
  while (!text.empty() && text.back() == ch) text.pop_back();
}

// Cuts a whole number to `digits` figures and a suffix; `whole` is longer than `digits`.
std::string Abbreviate(std::string_view whole, int digits) {
  std::string head(whole.substr(0, static_cast<std::size_t>(digits)));
  const int exponent = static_cast<int>(whole.size()) - 1;
  const int group = exponent / digits;
  if (group > StringFormats::kSuffixCount) {
    head = StringFormats::Trim(std::move(head), '0', 2);
    if (head.size() >= 2) head.insert(1, 1, ',');
    return head + 'e' + std::to_string(exponent);
  }
  // The mark follows the thousands grouping of the exponent.
  if (exponent % 3 == 1) {
    head = StringFormats::Trim(std::move(head), '0', 1);
    if (head.size() >= 3) head.insert(2, 1, ',');
  } else if (exponent % 3 == 0) {
    head = StringFormats::Trim(std::move(head), '0', 2);
    if (head.size() >= 2) head.insert(1, 1, ',');
  }
  const auto& table =
      StringFormats::useChineseSuffixes ? StringFormats::sufixesChinesse : StringFormats::sufixes;
  head += table[static_cast<std::size_t>(group)];
  return head;
}

std::string FormatWhole(std::string_view whole, int digits) {
  if (digits >= static_cast<int>(whole.size())) return std::string(whole);
  return Abbreviate(whole, digits);
}

// Decimal text of an amount under 100 units, from its 1 to 4 digits of hundredths:
// "1234" -> "12.34", "150" -> "1.5", "50" -> "0.5", "4" -> "0.04".
std::string HundredthsToDecimal(std::string_view hundredths) {
  std::string digits(hundredths);
  if (digits == "0") return digits;
  if (digits.size() == 1) return "0.0" + digits;
  TrimAll(digits, '0');
  if (hundredths.size() == 2) return "0." + digits;
  const std::size_t point = hundredths.size() - 2;
  // A single figure left of a four-digit amount still stands for tens: "1000" -> "10".
  if (hundredths.size() == 4 && digits.size() < 2) return digits + '0';
  if (digits.size() <= point) return digits;
  digits.insert(point, 1, '.');
  return digits;
}

// Rounds decimal text to one decimal digit, half away from zero, on the text itself so that
// 1.15 becomes 1.2 rather than whatever the nearest double makes of it.
std::string RoundToTenths(std::string_view decimal, char separator) {
  const std::size_t point = decimal.find('.');
  const std::string_view whole = decimal.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : decimal.substr(point + 1);
  long tenths = 0;
  for (char ch : whole) tenths = tenths * 10 + (ch - '0');
  tenths = tenths * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  if (fraction.size() > 1 && fraction[1] >= '5') ++tenths;
  std::string out = std::to_string(tenths / 10);
  out += separator;
  out += static_cast<char>('0' + tenths % 10);
  return out;
}

// "12.0" -> "12", "1,50" -> "1,5"; text with neither mark stays as it is.
std::string DropTrailingZeros(std::string text) {
  for (char mark : {'.', ','}) {
    if (text.find(mark) == std::string::npos) continue;
    TrimAll(text, '0');
    TrimAll(text, mark);
    return text;
  }
  return text;
}

std::string FormatHundredths(std::string_view hundredths) {
  const std::string decimal = HundredthsToDecimal(hundredths);
  return DropTrailingZeros(RoundToTenths(decimal, engine::culture::DecimalSeparator()));
}

int TruncateToInt(float seconds) {
  if (std::isnan(seconds)) return 0;
  // Far beyond any timer; clamped because the cast would be undefined.
  if (seconds >= 2147483648.0f) return INT_MAX;
  if (seconds < -2147483648.0f) return INT_MIN;
  return static_cast<int>(seconds);
}

std::string TwoDigits(int value) {
  if (value <= 0) return "00";
  return (value <= 9 ? "0" : "") + std::to_string(value);
}
}  // namespace

constinit const StringFormats::SuffixTable StringFormats::sufixes = BuildSuffixes();
constinit const StringFormats::SuffixTable StringFormats::sufixesChinesse = BuildSuffixes();

std::string StringFormats::FormatBigInt(const BigInteger& amount, int digits) {
  if (amount.Sign() < 0) return "-" + FormatBigInt(-amount, digits);
  // Labels are refreshed every frame; reusing one digit buffer keeps this off the heap.
  thread_local std::string text;
  amount.WriteTo(text);
  if (text.size() <= 4) return FormatHundredths(text);
  const std::string_view whole(text.data(), text.size() - 2);
  return FormatWhole(whole, digits < 1 ? 1 : digits);
}

std::string StringFormats::FormatInt(int num, int digits) {
  const int figures = digits < 1 ? 1 : digits;
  if (num < 0) return "-" + FormatWhole(std::to_string(-static_cast<long long>(num)), figures);
  return FormatWhole(std::to_string(num), figures);
}

std::string StringFormats::SecondsToTimeFormat(float seconds, bool hrs) {
  const int n = TruncateToInt(seconds);
  const std::string minutesAndSeconds = TwoDigits(n / 60 % 60) + ":" + TwoDigits(n % 60);
  if (!hrs) return minutesAndSeconds;
  const std::string hours = n < 3600 ? "00" : (n <= 35999 ? "0" : "") + std::to_string(n / 3600);
  return hours + ":" + minutesAndSeconds;
}

std::string StringFormats::Trim(std::string str, char ch, int c) {
  for (; c > 0 && !str.empty() && str.back() == ch; --c) str.pop_back();
  return str;
}

std::int64_t StringFormats::GerCurrentUtcUnixTimestamp() { return engine::Clock().UtcMillis(); }
