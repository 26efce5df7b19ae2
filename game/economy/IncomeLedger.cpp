/*
 * Gives each money source the lower-case label a report can print; a value outside the enum falls
 * past the switch and reads "other" too.
 */
#include "game/economy/IncomeLedger.h"

const char* IncomeLedger::Name(MoneySource source) {
  switch (source) {
    case MoneySource::Collectors: return "collectors";
    case MoneySource::GoldBalls: return "gold balls";
    case MoneySource::Online: return "online";
    case MoneySource::Offline: return "offline";
    case MoneySource::FlyingCoin: return "flying coin";
    case MoneySource::Forge: return "forge";
    case MoneySource::Shop: return "shop";
    case MoneySource::Other: return "other";
  }
  return "other";
}
