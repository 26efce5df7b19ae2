// A data file as a designer (or a bad merge) leaves it: checked against its rules, every problem
// named, never a crash. The first byte picks which file the text stands for.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/navigation/ContentValidation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kFiles[] = {"wallet.json",          "boosts.json",     "shop.json",
                                       "islands/island1.json", "prestige.json",   "forge.json",
                                       "levels/island1/level1.json", "ui/level_screen.json",
                                       "currencies.json",      "services.json"};
  if (size == 0) return 0;
  const char* file = kFiles[data[0] % (sizeof kFiles / sizeof kFiles[0])];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  for (const std::string& error : ContentValidation::CheckText(text, file)) {
    if (error.find(file) == std::string::npos) __builtin_trap();  // every error names its file
  }
  return 0;
}
