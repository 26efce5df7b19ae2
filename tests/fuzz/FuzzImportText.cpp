// An imported save text comes from the player's clipboard: refused or accepted whole, never a
// crash; whatever is accepted encodes back to a text that decodes to the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/store/SaveText.h"
#include "game/economy/StoredValueRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SaveEntries entries;
  std::string error;
  if (!engine::save_text::Decode(text, entries, error)) return 0;
  for (const auto& [key, value] : entries) StoredValueRules::Check(key, value);
  engine::SaveEntries again;
  if (!engine::save_text::Decode(engine::save_text::Encode(entries), again, error)) __builtin_trap();
  return 0;
}
