#pragma once
// BigInt: an amount kept as decimal text, so scene data and lists can carry it as a plain
// string (a wallet's start money, the money that completes a level).
#include <string>

#include "game/economy/BigInteger.h"

class BigInt {
 public:
  BigInt() = default;
  explicit BigInt(const BigInteger& amount);

  // Parses `str` on every read, so an edited field is picked up at once; throws
  // std::invalid_argument when `str` is not decimal integer text.
  BigInteger value() const;
  // Rewrites `str`, reusing its storage.
  void setValue(const BigInteger& amount);

  std::string ToString() const { return str; }

  std::string str = "0";
};
