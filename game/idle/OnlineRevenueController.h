#pragma once
// OnlineRevenueController: the island's income while one of its levels is played.
//
// At scene start it builds the revenue table of every level of the island from the stored part
// levels. The island's other levels keep earning: each of their parts with revenue pays it
// into the wallet every 3 s of game time (staggered at first, no boost multiplier). The
// current level pays through its collectors instead. `totalRevenue`, one 3-second cycle of
// every part of every level, the current one included, is the game's measure of the island's
// income (offline earnings and gold balls take it as their base); the level screen shows it
// per second.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

#include <string>
#include <vector>

class OnlineRevenueController : public engine::Behaviour<OnlineRevenueController> {
 public:
  static constexpr float kPaymentSeconds = 3.0f;
  static constexpr float kRefreshSeconds = 0.5f;
  static inline OnlineRevenueController* instance = nullptr;

  // One level of the island: revenue per payment of each part (index = part number - 1, 0 for
  // a closed part) and the same as shown.
  struct Revenue {
    std::vector<BigInteger> revValues;
    std::vector<std::string> revStrings;
  };

  std::vector<Revenue> revenues;  // one per level of the island, in level order
  BigInteger totalRevenue;        // in hundredths, as every amount
  engine::Text* revenuePerSecText = nullptr;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Part `id` (0-based) of the current level gained `plusRevenue` per payment.
  void ModifyRevenue(int id, const BigInteger& plusRevenue);
  // The income per second: totalRevenue / 3 (truncated) x the boost multiplier.
  void SetRevPerMinText();
  void CalcTotalRevenueperSec();
  bool tableBuilt() const { return tableBuilt_; }

 private:
  void BuildTable();
  void StartPayments();
  engine::Routine Pay(BigInteger value, float firstWait);
  engine::Routine Begin();
  static void SetValue(Revenue& level, std::size_t part, const BigInteger& value);

  bool tableBuilt_ = false;
  BigInteger perSecond_;
};
