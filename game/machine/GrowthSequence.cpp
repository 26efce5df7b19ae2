/*
 * Computes v(n) by moving last_ to the best starting point and stepping it forward to n. Only Pin
 * and a changed base move pinned_, so previews further ahead do not lose it.
 */
#include "game/machine/GrowthSequence.h"

void GrowthSequence::SetBase(const BigInteger& base) {
  if (base == base_) return;
  base_ = base;
  pinned_ = {1, base};
  last_ = {1, base};
}

const GrowthSequence::Point* GrowthSequence::Nearest(int n) const {
  const Point* best = nullptr;
  for (const Point* p : {&pinned_, &last_}) {
    if (p->index <= n && (!best || p->index > best->index)) best = p;
  }
  return best;
}

BigInteger GrowthSequence::At(int n) {
  if (n <= 1) return base_;
  const Point* from = Nearest(n);
  if (!from) {
    // With points at 20 and 25, v(5) restarts from v(1) and takes 4 steps.
    last_.index = 1;
    last_.value = base_;  // reuses last_'s storage
  } else if (from != &last_) {
    last_.index = from->index;
    last_.value = from->value;
  }
  while (last_.index < n) {
    step_(last_.value, last_.index);
    ++last_.index;
  }
  return last_.value;
}

BigInteger GrowthSequence::Pin(int n) {
  BigInteger value = At(n);
  if (n > 1) {
    // At has just left last_ standing at n.
    pinned_.index = last_.index;
    pinned_.value = last_.value;
  } else {
    pinned_ = {1, base_};
  }
  return value;
}
