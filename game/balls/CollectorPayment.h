#pragma once
// CollectorPayment: what a collector pays for a ball that drops into it: its part's revenue times
// the boost multiplier into the wallet (at the machine's end into the forge's ore as well), with
// the floating text and the collector's burst. A spawner keeps one, so that the amount and its
// text are reused and paying allocates nothing once warm.
#include "game/economy/BigInteger.h"

#include <string>

class Hall;

class CollectorPayment {
 public:
  // `textAtCollector`: the floating text rises from the collector rather than the screen's
  // usual place. Nothing is paid for a collector whose number names no part of the strip.
  void Pay(const Hall& hall, bool textAtCollector);

 private:
  BigInteger payment_;
  std::string text_;
};
