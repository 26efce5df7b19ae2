#pragma once
// GrowthSequence: v(1) = base, v(n + 1) = step(v(n), n), read at nearby indices over and over
// (a part's level, the previews a few levels ahead, the next price).
//
// Reading v(n) from the start costs n - 1 big-integer steps, so the sequence keeps two points it
// has reached, the pinned one (the part's own level) and the last one read, and walks on from
// the nearest point at or below n (or from v(1) when both are past n). The walk applies the same truncating steps in the same order
// as a walk from the start, so every value is exact.
#include "game/economy/BigInteger.h"

class GrowthSequence {
 public:
  using Step = void (*)(BigInteger& value, int index);

  explicit GrowthSequence(Step step) : step_(step) {}

  // Starts over from a new v(1); keeps the points when the base is unchanged.
  void SetBase(const BigInteger& base);
  const BigInteger& base() const { return base_; }
  // v(n); n below 1 reads as 1.
  BigInteger At(int n);
  // Reads v(n) and keeps it as the pinned point.
  BigInteger Pin(int n);

 private:
  struct Point {
    int index = 1;
    BigInteger value;
  };
  // The kept point nearest at or below n; none when both are past it.
  const Point* Nearest(int n) const;

  Step step_;
  BigInteger base_;
  Point pinned_;
  Point last_;
};
