#include "game/idle/OnlineRevenueController.h"

void OnlineRevenueController::ModifyRevenue(int partIndex, const BigInteger& amount) {
  if (partIndex >= 0 && partIndex < kMaxParts) partRevenues[static_cast<std::size_t>(partIndex)] += amount;
  totalRevenue += amount;
}
