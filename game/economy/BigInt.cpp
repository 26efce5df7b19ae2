/*
 * Converts between BigInteger and the decimal text in str, its only state.
 */
#include "game/economy/BigInt.h"

BigInt::BigInt(const BigInteger& amount) { setValue(amount); }

BigInteger BigInt::value() const { return BigInteger::Parse(str); }

void BigInt::setValue(const BigInteger& amount) { amount.WriteTo(str); }
