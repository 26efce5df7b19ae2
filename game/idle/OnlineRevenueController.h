#pragma once
// OnlineRevenueController: the income of the island while the level scene runs.
//
// Placeholder: it keeps, in memory, how much revenue each part of the current level has gained
// through purchases, and their total. The simulated payments of the island's other levels, the
// income readouts and the passive rate arrive with their own feature.
#include "engine/core/Component.h"
#include "game/economy/BigInteger.h"

#include <array>

class OnlineRevenueController : public engine::Behaviour<OnlineRevenueController> {
 public:
  static constexpr int kMaxParts = 8;
  static inline OnlineRevenueController* instance = nullptr;

  std::array<BigInteger, kMaxParts> partRevenues;  // by part index (part number - 1)
  BigInteger totalRevenue;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Part `partIndex` (0-based) gained `amount` of revenue per payment. An index outside the
  // eight parts still counts towards the total.
  void ModifyRevenue(int partIndex, const BigInteger& amount);
};
