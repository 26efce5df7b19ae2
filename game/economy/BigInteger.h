#pragma once
// BigInteger: the signed whole number behind every amount of money, stars and revenue.
//
// Prices grow geometrically without bound, so no fixed-width type is enough. This is a thin
// value type over GMP. Binary operators return a new value (and so may allocate); the compound
// forms and WriteTo reuse the storage they already have, which is what the per-payment paths
// use so that a warm wallet pays without touching the heap.
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

class BigInteger {
 public:
  BigInteger() = default;
  // Implicit on purpose: game code adds, multiplies and compares amounts with plain numbers.
  // One template for every integer type, so `BigInteger(list.size())` is not ambiguous.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  BigInteger(T value) {
    if constexpr (std::is_signed_v<T>) {
      AssignSigned(value);
    } else {
      AssignUnsigned(value);
    }
  }

  // Truncates toward zero; throws std::overflow_error for NaN and infinities.
  static BigInteger FromDouble(double value);
  // Accepts an optional '-' followed by one or more decimal digits, nothing else;
  // throws std::invalid_argument otherwise.
  static BigInteger Parse(std::string_view text);
  // As Parse, but reports failure instead of throwing; `out` is untouched on failure.
  static bool TryParse(std::string_view text, BigInteger& out);
  static BigInteger Pow(const BigInteger& base, unsigned exponent);

  // The nearest double (ties to even); ±infinity beyond double's range.
  double ToDouble() const;
  // Throws std::overflow_error outside [-2^31, 2^31 - 1].
  std::int32_t ToInt32() const;
  int Sign() const { return mpz_sgn(value_.get_mpz_t()); }
  // Zero in place: assigning a plain 0 builds a temporary, which costs the library an allocation.
  void SetZero() {
    if (Sign() != 0) mpz_set_ui(value_.get_mpz_t(), 0);
  }

  // Plain decimal digits with a leading '-' for negatives.
  std::string ToString() const;
  // Append / overwrite the decimal text in `out`, reusing its capacity.
  void AppendTo(std::string& out) const;
  void WriteTo(std::string& out) const;

  BigInteger& operator+=(const BigInteger& other);
  BigInteger& operator-=(const BigInteger& other);
  BigInteger& operator*=(const BigInteger& other);
  BigInteger& operator*=(std::int64_t factor);
  // Truncating division, remainder takes the dividend's sign; both throw std::domain_error
  // on a zero divisor.
  BigInteger& operator/=(const BigInteger& divisor);
  BigInteger& operator/=(std::int64_t divisor);
  BigInteger& operator%=(const BigInteger& divisor);
  // Truncating division of a value >= 0 by 1 <= divisor < 2^32, in place or into `quotient`
  // (kept storage: no allocation once it is large enough); returns the remainder.
  std::int64_t DivideBySmall(std::uint32_t divisor);
  std::int64_t DividedBySmall(std::uint32_t divisor, BigInteger& quotient) const;

  // The left operand is taken by value and returned, so a chain like `r / 3 * muls` reuses one
  // buffer instead of making a fresh one at every step.
  friend BigInteger operator+(BigInteger a, const BigInteger& b) { a += b; return a; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { a -= b; return a; }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { a *= b; return a; }
  friend BigInteger operator*(BigInteger a, std::int64_t b) { a *= b; return a; }
  friend BigInteger operator*(std::int64_t a, BigInteger b) { b *= a; return b; }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { a /= b; return a; }
  friend BigInteger operator/(BigInteger a, std::int64_t b) { a /= b; return a; }
  friend BigInteger operator%(BigInteger a, const BigInteger& b) { a %= b; return a; }
  friend BigInteger operator-(BigInteger a) {
    mpz_neg(a.value_.get_mpz_t(), a.value_.get_mpz_t());
    return a;
  }

  friend bool operator==(const BigInteger& a, const BigInteger& b) {
    return mpz_cmp(a.value_.get_mpz_t(), b.value_.get_mpz_t()) == 0;
  }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return mpz_cmp(a.value_.get_mpz_t(), b.value_.get_mpz_t()) <=> 0;
  }
  // Comparing with a plain number is common (`money >= price`, `count > 0`) and needs no
  // temporary.
  friend bool operator==(const BigInteger& a, std::int64_t b) { return CompareWith(a, b) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, std::int64_t b) {
    return CompareWith(a, b) <=> 0;
  }

  friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

 private:
  void AssignSigned(std::int64_t value);
  void AssignUnsigned(std::uint64_t value);
  static int CompareWith(const BigInteger& a, std::int64_t b);

  mpz_class value_;
};
