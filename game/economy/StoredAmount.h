#pragma once
// StoredAmount: reads an amount the game keeps as decimal text in the store (a balance, an earned
// total, a star count), whatever the file holds.
//
// The game writes these keys itself, so text that does not parse, or a negative amount where the
// game never makes one, means the save was changed from outside. Such a value is reported in one
// log line and read as 0, and its text is first kept beside the key under "<key>.unreadable"
// (the first one found stays), because the next write replaces it. A bad key never stops the
// keys after it from being read.
#include <string_view>

#include "game/economy/BigInteger.h"

namespace StoredAmount {

// The amount under `key`; `missing` when there is none.
BigInteger Read(std::string_view key, const BigInteger& missing);
// The same for a whole number kept as an int (gems): negative reads as 0, reported and kept.
int ReadCount(std::string_view key, int missing);
// Whether `text` is what the game itself would have stored as an amount.
bool IsValid(std::string_view text);

}  // namespace StoredAmount
