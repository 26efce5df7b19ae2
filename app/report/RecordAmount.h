#pragma once
// RecordAmount: an amount as a run's record keeps it, a decimal string (amounts outgrow every
// JSON number); anything else reads as 0, so a hand-edited record still draws.
#include "game/economy/BigInteger.h"

#include <nlohmann/json.hpp>

#include <string>

inline BigInteger AmountOf(const nlohmann::json& text) {
  BigInteger value;
  return text.is_string() && BigInteger::TryParse(text.get<std::string>(), value) ? value : BigInteger(0);
}
