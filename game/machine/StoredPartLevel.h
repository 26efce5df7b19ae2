#pragma once
// StoredPartLevel: a part's level as the save holds it, bounded by what play can reach.
//
// Each level costs 5 % more than the one before, so the price of the cheapest part of any
// level (1 coin of revenue, 15 coins to buy) passes 10^3000 hundredths of a coin before level
// 142 000 (log10(1.05) x 142 000 = 3 008.9): an amount no island's income comes near in any
// lifetime. A stored level above that was not reached by playing, and walking its revenue and
// price step by step would hold the start for minutes, so it is reported and clamped.
#include <string_view>

namespace StoredPartLevel {

inline constexpr int kMaxLevel = 142'000;

// The level under `key`, `missing` when there is none; above kMaxLevel it is reported once and
// read (and written back) as kMaxLevel, below 0 as 0.
int Read(std::string_view key, int missing);

}  // namespace StoredPartLevel
