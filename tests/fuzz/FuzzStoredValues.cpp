// Stored values of every type, as a damaged or edited save holds them: each reader gives a safe
// value and reports, never a crash. The first byte picks the stored type.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/BigInteger.h"
#include "game/economy/StoredAmount.h"
#include "game/machine/StoredPartLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto store = [] {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    auto opened = engine::KeyValueStore::OpenInMemory();
    engine::SetStore(opened.get());
    return opened;
  }();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  store->DeleteAll();
  int number = 0;
  std::memcpy(&number, data + 1, std::min(size - 1, sizeof number));
  switch (data[0] % 3) {
    case 0: store->SetString("value", text); break;
    case 1: store->SetInt("value", number); break;
    default: store->SetFloat("value", static_cast<float>(number) / 7.0f); break;
  }
  const BigInteger amount = StoredAmount::Read("value", BigInteger(5));
  if (amount.Sign() < 0) __builtin_trap();
  if (StoredAmount::ReadCount("value", 3) < 0) __builtin_trap();
  const int level = StoredPartLevel::Read("value", 1);
  if (level < 0 || level > StoredPartLevel::kMaxLevel) __builtin_trap();
  BigInteger parsed;
  if (BigInteger::TryParse(text, parsed) && parsed.ToString() != text && text != "-0" &&
      !(text.size() > 1 && (text[0] == '0' || (text[0] == '-' && text[1] == '0')))) {
    __builtin_trap();  // a parsed amount writes back as the same digits
  }
  return 0;
}
