// A stored moment is text from the save: read, restamped or capped, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/economy/SpentTime.h"
#include "game/economy/TimerTool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto store = [] {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    auto opened = engine::KeyValueStore::OpenInMemory();
    engine::SetStore(opened.get());
    return opened;
  }();
  static engine::ManualWallClock clock;
  engine::SetClock(&clock);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    // A read moment writes back as text that reads as the same moment (the clock's seventh
    // fractional digit is dropped, so the text itself may differ there).
    const engine::LocalDateTime moment = SpentTime::ParseMoment(text);
    const std::string written = SpentTime::FormatMoment(moment);
    if (SpentTime::FormatMoment(SpentTime::ParseMoment(written)) != written) __builtin_trap();
  } catch (const std::invalid_argument&) {
  }
  store->SetString("stamp", text);
  TimerTools::TimerTool::getSpentTime("stamp", 3600);
  store->SetString("stamp", text);
  SpentTime::GetSpentTime("stamp");
  engine::SetClock(nullptr);
  return 0;
}
