#pragma once
// CurrencySettings: the catalogue of the four island currencies (read-only, from content/).
#include "engine/render/Sprite.h"

#include <optional>
#include <string>

class CurrencySettings {
 public:
  enum class CurrencyType { First = 0, Second = 1, Third = 2, Fouth = 3 };

  struct Currency {
    std::string key;  // the currency's name; also starts analytics item names
    CurrencyType type = CurrencyType::First;
    const engine::Sprite* ico = nullptr;
    const engine::Sprite* star = nullptr;
    const engine::Sprite* ore = nullptr;
  };

  Currency firstCurrency;
  Currency secondCurrency;
  Currency thirdCurrency;
  Currency fouthCurrency;

  // The catalogue of content/currencies.json, loaded once. A missing or broken file is
  // reported once and replaced by four plainly named currencies, so the game still runs.
  static const CurrencySettings& Default();
  static CurrencySettings FromContent();
  static CurrencySettings BuiltIn();

  // Copies of the matching entry; nothing for a type or number outside 0 to 3.
  std::optional<Currency> GetCurrencyByType(CurrencyType type) const;
  std::optional<Currency> GetCurrencyByID(int id) const;
  // The type's number when it is 1, 2 or 3, and 0 for anything else.
  static int GetCurrencyIdByType(CurrencyType type);
  static int GetCurrencyIdByType(int type) { return GetCurrencyIdByType(static_cast<CurrencyType>(type)); }

 private:
  const Currency* EntryById(int id) const;
};
