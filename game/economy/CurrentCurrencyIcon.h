#pragma once
// The current island's icon of the given kind (coin, star or ore).
#include "engine/render/Sprite.h"
#include "game/economy/CurrencyIconType.h"
#include "game/economy/CurrencySettings.h"

inline const engine::Sprite* CurrencyIcon(const CurrencySettings::Currency& currency,
                                          CurrencyIconType type) {
  switch (type) {
    case CurrencyIconType::Coin: return currency.ico;
    case CurrencyIconType::Star: return currency.star;
    case CurrencyIconType::Ore: return currency.ore;
  }
  return currency.ico;
}
