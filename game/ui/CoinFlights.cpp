/*
 * Each icon is launched as type Other with a zero count, so its landing raises no counter.
 */
#include "game/ui/CoinFlights.h"

void CoinFlights::Fly() {
  if (!coinIcon || !target) return;
  // Without `from`, the burst starts where the template itself sits.
  const engine::Vec3 at = from ? from->position() : coinIcon->transform().position();
  for (int i = 0; i < coins; ++i) pool_.Launch(*coinIcon, at, radius, target, DropUIItem::Type::Other, BigInteger(0));
}
