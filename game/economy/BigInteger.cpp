/*
 * Implements arithmetic, comparison and conversion as GMP calls on value_. GMP's small-number
 * calls take long, whose width differs between platforms, so 64-bit arguments are range-checked
 * first and take a slower route when they do not fit. Text passes IsDecimalText before SetDecimal
 * converts it. Zero divisors are turned into exceptions before GMP is called.
 */
#include "game/economy/BigInteger.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace {
// Up to this many digits the text is read with plain 64-bit arithmetic, which never allocates.
constexpr std::size_t kWordDigits = 18;
// Longer text is copied here to get the terminator GMP wants; beyond it we fall back to the heap.
constexpr std::size_t kStackDigits = 512;
// 53 for the usual IEEE 754 double: integers of up to this many bits convert without rounding.
constexpr std::size_t kDoubleMantissaBits = std::numeric_limits<double>::digits;
// A double's largest finite value is below 2^1024.
constexpr std::size_t kDoubleMaxBits = std::numeric_limits<double>::max_exponent;

// Refuses empty text, a lone '-', a '+' and spaces; leading zeros and "-0" pass.
bool IsDecimalText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

std::uint64_t Magnitude(std::int64_t value) {
  // Negating after the cast is defined for the lowest value too: -2^63 gives 2^63, which a signed
  // negation could not hold.
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

void SetMagnitude(mpz_ptr target, std::uint64_t magnitude) {
  // Holds for every value where unsigned long has 64 bits; where it has 32, larger values are
  // built from two halves.
  if (std::in_range<unsigned long>(magnitude)) {
    mpz_set_ui(target, static_cast<unsigned long>(magnitude));
    return;
  }
  // Only reached where long is 32 bits wide.
  mpz_set_ui(target, static_cast<unsigned long>(magnitude >> 32));
  // The high half moves up before the low half is added: 2^32 + 5 is set as 1, shifted to 2^32,
  // then increased by 5.
  mpz_mul_2exp(target, target, 32);
  mpz_add_ui(target, target, static_cast<unsigned long>(magnitude & 0xffff'ffffu));
}

// `text` has already passed IsDecimalText.
void SetDecimal(mpz_ptr target, std::string_view text) {
  const bool negative = text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  if (digits.size() <= kWordDigits) {
    // Eighteen digits stay below 10^18, well inside 64 bits, so this loop cannot overflow.
    std::uint64_t magnitude = 0;
    for (char ch : digits) magnitude = magnitude * 10 + static_cast<std::uint64_t>(ch - '0');
    SetMagnitude(target, magnitude);
  } else if (digits.size() < kStackDigits) {
    // At most 511 digits get here, which leaves one byte for the terminator.
    char buffer[kStackDigits];
    digits.copy(buffer, digits.size());
    buffer[digits.size()] = '\0';
    mpz_set_str(target, buffer, 10);
  } else {
    mpz_set_str(target, std::string(digits).c_str(), 10);
  }
  // The sign is applied last, to whichever branch's result; zero has no sign in GMP, so "-0"
  // becomes plain 0.
  if (negative) mpz_neg(target, target);
}

// GMP raises a fatal arithmetic error on a zero divisor instead of reporting it, so this has to
// run before the division.
void RequireNonZero(const mpz_class& divisor) {
  if (mpz_sgn(divisor.get_mpz_t()) == 0) throw std::domain_error("BigInteger: division by zero");
}
}  // namespace

void BigInteger::AssignSigned(std::int64_t value) {
  SetMagnitude(value_.get_mpz_t(), Magnitude(value));
  if (value < 0) mpz_neg(value_.get_mpz_t(), value_.get_mpz_t());
}

void BigInteger::AssignUnsigned(std::uint64_t value) { SetMagnitude(value_.get_mpz_t(), value); }

BigInteger BigInteger::FromDouble(double value) {
  // Must come first, because mpz_set_d has no defined result for NaN or infinities.
  if (!std::isfinite(value)) throw std::overflow_error("BigInteger: not a finite number");
  BigInteger out;
  mpz_set_d(out.value_.get_mpz_t(), value);
  return out;
}

BigInteger BigInteger::Parse(std::string_view text) {
  BigInteger out;
  if (!TryParse(text, out)) {
    throw std::invalid_argument("BigInteger: not a decimal integer: \"" + std::string(text) + "\"");
  }
  return out;
}

bool BigInteger::TryParse(std::string_view text, BigInteger& out) {
  // The whole text is checked before out is written, and SetDecimal relies on that check, as it
  // ignores mpz_set_str's result.
  if (!IsDecimalText(text)) return false;
  SetDecimal(out.value_.get_mpz_t(), text);
  return true;
}

// An exponent of 0 gives 1, for a base of 0 too.
BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
  BigInteger out;
  mpz_pow_ui(out.value_.get_mpz_t(), base.value_.get_mpz_t(), exponent);
  return out;
}

double BigInteger::ToDouble() const {
  // Exact in base 2; it ignores the sign and counts zero as one bit.
  const std::size_t bits = mpz_sizeinbase(value_.get_mpz_t(), 2);
  if (bits <= kDoubleMantissaBits) return mpz_get_d(value_.get_mpz_t());  // exact
  // GMP would truncate, and leaves overflow to the platform; round to nearest, ties to even,
  // and make overflow a plain infinity everywhere.
  const double sign = Sign() < 0 ? -1.0 : 1.0;
  if (bits > kDoubleMaxBits) return sign * std::numeric_limits<double>::infinity();
  // At least 1 here, since shorter values have returned above, so dropped - 1 is a valid bit
  // index.
  const auto dropped = static_cast<mp_bitcnt_t>(bits - kDoubleMantissaBits);
  mpz_class mantissa;
  // GMP's bit tests treat negatives as two's complement, so they need the magnitude.
  mpz_abs(mantissa.get_mpz_t(), value_.get_mpz_t());
  const bool half = mpz_tstbit(mantissa.get_mpz_t(), dropped - 1) != 0;
  // The lowest set bit lies under the half bit exactly when the dropped part has something besides
  // the half.
  const bool belowHalf = mpz_scan1(mantissa.get_mpz_t(), 0) < dropped - 1;
  mpz_tdiv_q_2exp(mantissa.get_mpz_t(), mantissa.get_mpz_t(), dropped);
  // 2^53 + 1 drops an exact half and leaves the even 2^52, so it rounds down to 2^53. 2^53 + 3
  // leaves the odd 2^52 + 1, so it rounds up to 2^53 + 4.
  if (half && (belowHalf || mpz_odd_p(mantissa.get_mpz_t()))) ++mantissa;
  // A carry to 2^53 is still exact as a double, and if rounding reaches 2^1024, ldexp returns
  // infinity.
  return sign * std::ldexp(mpz_get_d(mantissa.get_mpz_t()), static_cast<int>(dropped));
}

std::int32_t BigInteger::ToInt32() const {
  // The range check below tests against int, so int must be exactly 32 bits wide.
  static_assert(sizeof(int) == sizeof(std::int32_t));
  if (!mpz_fits_sint_p(value_.get_mpz_t())) {
    throw std::overflow_error("BigInteger: " + ToString() + " does not fit in 32 bits");
  }
  return static_cast<std::int32_t>(mpz_get_si(value_.get_mpz_t()));
}

std::string BigInteger::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

void BigInteger::AppendTo(std::string& out) const {
  const std::size_t start = out.size();
  // mpz_sizeinbase may overstate by one; the extra two are for the sign and GMP's terminator.
  out.resize(start + mpz_sizeinbase(value_.get_mpz_t(), 10) + 2);
  mpz_get_str(out.data() + start, 10, value_.get_mpz_t());
  // Cuts the spare characters and the terminator; text before start is kept.
  out.resize(start + std::char_traits<char>::length(out.data() + start));
}

void BigInteger::WriteTo(std::string& out) const {
  out.clear();
  AppendTo(out);
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
  mpz_add(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
  mpz_sub(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
  mpz_mul(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
  return *this;
}

BigInteger& BigInteger::operator*=(std::int64_t factor) {
  // mpz_mul_si takes a long, so a factor too wide for it becomes a full BigInteger first.
  if (!std::in_range<long>(factor)) return *this *= BigInteger(factor);
  mpz_mul_si(value_.get_mpz_t(), value_.get_mpz_t(), static_cast<long>(factor));
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& divisor) {
  RequireNonZero(divisor.value_);
  mpz_tdiv_q(value_.get_mpz_t(), value_.get_mpz_t(), divisor.value_.get_mpz_t());
  return *this;
}

BigInteger& BigInteger::operator/=(std::int64_t divisor) {
  const std::uint64_t magnitude = Magnitude(divisor);
  if (!std::in_range<unsigned long>(magnitude)) return *this /= BigInteger(divisor);
  // Zero fits unsigned long, so it always reaches this check and not the branch above.
  if (divisor == 0) throw std::domain_error("BigInteger: division by zero");
  mpz_tdiv_q_ui(value_.get_mpz_t(), value_.get_mpz_t(), static_cast<unsigned long>(magnitude));
  // The division used the magnitude, so the divisor's sign is applied afterwards: -7 / -2 gives
  // -3, then 3.
  if (divisor < 0) mpz_neg(value_.get_mpz_t(), value_.get_mpz_t());
  return *this;
}

std::int64_t BigInteger::DivideBySmall(std::uint32_t divisor) {
  // Source and quotient are the same object here, which GMP allows.
  return DividedBySmall(divisor, *this);
}

std::int64_t BigInteger::DividedBySmall(std::uint32_t divisor, BigInteger& quotient) const {
  if (divisor == 0) throw std::domain_error("BigInteger: division by zero");
  // The remainder's magnitude; for the values >= 0 this is meant for, the remainder itself.
  return static_cast<std::int64_t>(mpz_tdiv_q_ui(quotient.value_.get_mpz_t(), value_.get_mpz_t(), divisor));
}

BigInteger& BigInteger::operator%=(const BigInteger& divisor) {
  RequireNonZero(divisor.value_);
  // -7 % 3 leaves -1, not 2.
  mpz_tdiv_r(value_.get_mpz_t(), value_.get_mpz_t(), divisor.value_.get_mpz_t());
  return *this;
}

// Only the sign of the result has meaning; the operators compare it with 0.
int BigInteger::CompareWith(const BigInteger& a, std::int64_t b) {
  if (!std::in_range<long>(b)) {
    return mpz_cmp(a.value_.get_mpz_t(), BigInteger(b).value_.get_mpz_t());
  }
  return mpz_cmp_si(a.value_.get_mpz_t(), static_cast<long>(b));
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
  return out << value.ToString();
}
