#pragma once
// ForgeEconomics: the forge's numbers, apart from its screen. Prices and the income figure grow
// by 5 % a level with whole-number division at every step (so the sequences are exact and
// repeatable), and every hundred levels hold the same gem milestones. The grown values of a
// start value are kept once worked out, so a preview far up the levels costs additions only.
#include "game/economy/BigInteger.h"

namespace ForgeEconomics {

constexpr int kMaxCountedLevels = 2000;  // the "as many as affordable" purchase counts no further

// The income figure at `lvl`: `startRevenue` grown lvl - 1 times, times the prestige factor.
BigInteger CalculateRevenue(const BigInteger& startRevenue, int lvl, int prestigeFactor);
// The price of going from level `lvl` to `lvl` + 1.
BigInteger StepPrice(const BigInteger& startPrice, int lvl);
// The price of every step from level `from` up to level `to`; 0 when they are the same.
BigInteger CalculateSumPriceFromToLevel(const BigInteger& startPrice, int from, int to);

struct Purchase {
  int levels = 0;
  BigInteger price;
};
// The most levels from `currLvl` whose total price stays strictly below `money` (at most
// kMaxCountedLevels).
Purchase AffordableMax(const BigInteger& startPrice, int currLvl, const BigInteger& money);

int GemsAtLevel(int lvl);                       // the gems reaching `lvl` gives
int GemsBetween(int currLvl, int plusLvl);      // reaching currLvl + 1 ... currLvl + plusLvl
int NextMilestoneGems(int currLvl);             // what the next milestone pays
int NextBoostLevel(int currLvl);                // the level of the next milestone
float GetProgressFill(int currLvl);             // the way from the last milestone to the next
float GetNextLvlProgress(int currLvl, int next);

}  // namespace ForgeEconomics
