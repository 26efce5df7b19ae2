/*
 * Turns stored values into amounts that are never negative, telling a missing key, which gives the
 * caller's default, from an unusable one, which gives 0. Both readers send unusable values through
 * KeepAside, which copies and logs them but leaves the key itself alone, so every read reports
 * again until something overwrites it.
 */
#include "game/economy/StoredAmount.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace StoredAmount {
namespace {
void KeepAside(std::string_view key, const std::string& text, std::string_view why) {
  engine::KeyValueStore& store = engine::Store();
  const std::string aside = std::string(key) + ".unreadable";
  if (!store.HasKey(aside)) store.SetString(aside, text);
  engine::log::Error("stored " + std::string(key) + " " + std::string(why) + " (\"" + text.substr(0, 40) +
                     "\"); read as 0, the text is kept under " + aside);
}
}  // namespace

// Must apply the same two tests as Read, or an imported amount could pass here and then be read as
// 0.
bool IsValid(std::string_view text) {
  BigInteger value;
  return BigInteger::TryParse(text, value) && value.Sign() >= 0;
}

BigInteger Read(std::string_view key, const BigInteger& missing) {
  engine::KeyValueStore& store = engine::Store();
  if (!store.HasKey(key)) return missing;
  // The key exists at this point, so a null here means a value of another type, not a missing one.
  const std::string* text = store.FindString(key);
  if (!text) {
    KeepAside(key, "", "is not text");
    return BigInteger(0);
  }
  BigInteger value;
  if (!BigInteger::TryParse(*text, value)) {
    KeepAside(key, *text, "is not a whole number");
    return BigInteger(0);
  }
  if (value.Sign() < 0) {
    KeepAside(key, *text, "is negative");
    return BigInteger(0);
  }
  return value;
}

int ReadCount(std::string_view key, int missing) {
  engine::KeyValueStore& store = engine::Store();
  if (!store.HasKey(key)) return missing;
  const int value = store.GetInt(key, -1);
  if (value >= 0) return value;
  // A value of another type reads as -1 too: either way it is not a count the game wrote.
  KeepAside(key, store.FindString(key) ? *store.FindString(key) : std::to_string(value), "is not a count");
  return 0;
}

}  // namespace StoredAmount
