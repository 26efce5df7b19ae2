/*
 * Get returns the stored identifier if it has the right form, and otherwise makes a random one and
 * stores it before returning it. Until Forget deletes the key, later calls therefore give the same
 * text.
 */
#include "game/services/AdIdentifier.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

#include <array>
#include <cstdio>
#include <random>

namespace AdIdentifier {
namespace {
std::string Make() {
  std::random_device entropy;
  std::array<unsigned, 16> bytes{};
  for (unsigned& b : bytes) b = entropy() & 0xFFu;
  bytes[6] = (bytes[6] & 0x0Fu) | 0x40u;  // version 4: random
  bytes[8] = (bytes[8] & 0x3Fu) | 0x80u;  // the standard variant
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 land at characters 8, 13, 18 and 23, the places
    // LooksValid checks; 32 digits and 4 dashes make 36 characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    out += hex;
  }
  return out;
}
}  // namespace

bool LooksValid(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  // Character 14 is the high digit of byte 6, after 12 digits and 2 dashes.
  return text[14] == '4';
}

std::string Get() {
  auto& store = engine::Store();
  std::string id = store.GetString(kKey, "");
  if (LooksValid(id)) return id;
  if (!id.empty()) engine::log::Warning("the stored advertising identifier is not one of ours; a new one is made");
  id = Make();
  store.SetString(kKey, id);
  return id;
}

void Forget() { engine::Store().DeleteKey(kKey); }

}  // namespace AdIdentifier
