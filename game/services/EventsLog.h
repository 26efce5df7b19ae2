#pragma once
// EventsLog: the JSON-lines file beside the save that stands in for the outside analytics
// services: one object per line, appended. At 1 MB the file moves to ".1" (and ".1" to ".2"),
// so three files at most are kept. A file that cannot be written is reported once and left
// alone; the callers keep their events in memory either way.
#include <cstdint>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

class EventsLog {
 public:
  static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
  static constexpr int kKeptFiles = 3;

  std::filesystem::path file;  // empty: nothing is written

  void Append(const nlohmann::json& line);

 private:
  void RotateIfFull();
  bool failed_ = false;
};
