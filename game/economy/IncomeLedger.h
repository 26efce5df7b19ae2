#pragma once
// IncomeLedger: where the money of a run came from. The wallet tells an installed ledger about
// every payment with its source; the running game installs none, so a payment costs one pointer
// test. Balance tools install one to show a designer which sources carry an island.
#include "game/economy/BigInteger.h"

#include <array>
#include <cstddef>

enum class MoneySource : std::size_t {
  Collectors,   // balls (and their stand-ins) dropping into a part's collector
  GoldBalls,    // a tapped coin ball's seconds of income
  Online,       // the island's other levels paying while one is played
  Offline,      // time away, paid on return
  FlyingCoin,   // the drifting coin's ten minutes of income
  Forge,        // the forge's production and its burning items
  Shop,         // money bought with gems
  Other,
};

class IncomeLedger {
 public:
  static constexpr std::size_t kSources = static_cast<std::size_t>(MoneySource::Other) + 1;

  void Add(MoneySource source, const BigInteger& amount) { bySource_[static_cast<std::size_t>(source)] += amount; }
  const BigInteger& Of(MoneySource source) const { return bySource_[static_cast<std::size_t>(source)]; }

  static const char* Name(MoneySource source);

 private:
  std::array<BigInteger, kSources> bySource_{};
};
