#pragma once
// engine/store/DailyBackups: dated copies of the save beside it ("<file>.day-YYYY-MM-DD"), one
// per calendar day on which the game was opened, the newest few kept.
//
// The ".bak" copy follows every open, so a save that was damaged by something the game did not
// notice at once (an edit by hand, a bad import) can have spoiled it as well; a copy from an
// earlier day is what lets the player go back past that.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/KeyValueDatabase.h"

namespace engine {

class DailyBackups {
 public:
  static constexpr int kKept = 5;

  explicit DailyBackups(std::filesystem::path file) : file_(std::move(file)) {}

  // Makes today's copy unless there is one, then removes the copies beyond the newest kKept.
  // Failures are reported in one log line and change nothing else.
  void Refresh(KeyValueDatabase& database) const;
  // The dated copies, newest first.
  std::vector<std::filesystem::path> List() const;
  // "YYYY-MM-DD" of a copy's name.
  static std::string DateOf(const std::filesystem::path& copy);

 private:
  std::filesystem::path CopyFor(const std::string& date) const;

  std::filesystem::path file_;
};

}  // namespace engine
