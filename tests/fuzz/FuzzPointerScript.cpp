// The pointer script is a file given on the command line: parsed or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto script = engine::ScriptedInput::Parse(text, error)) {
    std::vector<engine::InputEvent> events;
    script->TakeDue(INT64_MAX, 0, 960, events);
  }
  return 0;
}
