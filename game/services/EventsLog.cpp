/*
 * Appends one JSON object per line and checks the size before each write, so a file passes the
 * limit by at most the line that filled it.
 */
#include "game/services/EventsLog.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

void EventsLog::RotateIfFull() {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A file that does not exist yet gives an error here and needs no rotation.
  if (error || size < kRotateBytes) return;
  auto numbered = [this](int n) {
    std::filesystem::path path = file;
    path += "." + std::to_string(n);
    return path;
  };
  std::filesystem::remove(numbered(kKeptFiles - 1), error);
  // Going from the oldest down frees each name before it is used again.
  for (int n = kKeptFiles - 2; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), error);
  std::filesystem::rename(file, numbered(1), error);
}

void EventsLog::Append(const nlohmann::json& line) {
  if (file.empty() || failed_) return;
  RotateIfFull();
  std::ofstream out(file, std::ios::app);
  out << line.dump() << '\n';
  if (out) return;
  failed_ = true;
  engine::log::Warning("events log " + file.string() + " cannot be written; events stay in memory");
}
