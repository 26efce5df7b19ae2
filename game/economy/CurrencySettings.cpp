/*
 * Builds the four-currency catalogue and looks entries up by number. BuiltIn fills every slot with
 * numbered names, FromContent replaces those it finds in the JSON, and Default keeps one result
 * for the whole run. Reading and writing both go through Slot, which ties a number to its field.
 */
#include "game/economy/CurrencySettings.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"

#include <array>

namespace {
// Indexed by currency number, so the order must match Slot; the spellings are the keys looked up
// in the JSON.
constexpr std::array<const char*, 4> kEntryNames = {"firstCurrency", "secondCurrency",
                                                    "thirdCurrency", "fouthCurrency"};

CurrencySettings::Currency MakeCurrency(int id, const std::string& key, const std::string& ico,
                                        const std::string& star, const std::string& ore) {
  CurrencySettings::Currency c;
  c.key = key;
  c.type = static_cast<CurrencySettings::CurrencyType>(id);
  c.ico = engine::Sprites::Get(ico);
  c.star = engine::Sprites::Get(star);
  c.ore = engine::Sprites::Get(ore);
  return c;
}

CurrencySettings::Currency* Slot(CurrencySettings& s, int id) {
  switch (id) {
    case 0: return &s.firstCurrency;
    case 1: return &s.secondCurrency;
    case 2: return &s.thirdCurrency;
    case 3: return &s.fouthCurrency;
    // Any other number yields null, which GetCurrencyByID turns into an empty optional.
    default: return nullptr;
  }
}
}  // namespace

CurrencySettings CurrencySettings::BuiltIn() {
  CurrencySettings s;
  for (int id = 0; id < 4; ++id) {
    // Number 2 becomes "currency2" with sprites "coin_2", "star_2" and "ore_2".
    const std::string n = std::to_string(id);
    *Slot(s, id) = MakeCurrency(id, "currency" + n, "coin_" + n, "star_" + n, "ore_" + n);
  }
  return s;
}

CurrencySettings CurrencySettings::FromContent() {
  // Starting from the built-in set means a missing file, entry or single field still leaves a
  // usable value.
  CurrencySettings s = BuiltIn();
  const auto data = engine::content::LoadJson("currencies.json");
  if (!data) return s;
  for (int id = 0; id < 4; ++id) {
    const auto entry = data->find(kEntryNames[static_cast<std::size_t>(id)]);
    if (entry == data->end() || !entry->is_object()) {
      engine::log::Error(std::string("currencies.json has no entry ") + kEntryNames[id] +
                         "; that currency keeps its built-in name");
      // One bad entry does not stop the others from loading.
      continue;
    }
    // Refers to the slot about to be overwritten; MakeCurrency finishes reading it before the
    // assignment happens.
    const Currency& fallback = *Slot(s, id);
    *Slot(s, id) = MakeCurrency(id, entry->value("key", fallback.key),
                                entry->value("ico", fallback.ico->name),
                                entry->value("star", fallback.star->name),
                                entry->value("ore", fallback.ore->name));
  }
  return s;
}

const CurrencySettings& CurrencySettings::Default() {
  // Loaded on the first call and shared afterwards, so later edits to the JSON have no effect in
  // this run.
  static const CurrencySettings catalogue = FromContent();
  return catalogue;
}

const CurrencySettings::Currency* CurrencySettings::EntryById(int id) const {
  // The cast lets one switch serve both uses; nothing is written, and the pointer goes back to
  // const on return.
  return Slot(const_cast<CurrencySettings&>(*this), id);
}

std::optional<CurrencySettings::Currency> CurrencySettings::GetCurrencyByType(CurrencyType type) const {
  return GetCurrencyByID(static_cast<int>(type));
}

std::optional<CurrencySettings::Currency> CurrencySettings::GetCurrencyByID(int id) const {
  if (const Currency* entry = EntryById(id)) return *entry;
  return std::nullopt;
}

int CurrencySettings::GetCurrencyIdByType(CurrencyType type) {
  const int id = static_cast<int>(type);
  // 0 stands for the first currency and for anything out of range, so 5 and 0 give the same
  // answer.
  return id >= 1 && id <= 3 ? id : 0;
}
