// Rich text comes from translations and data files: any bytes must give runs, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ParseRichText(text, engine::Color::White(), 36.0f);
  return 0;
}
